/*
 * CutTexts checks the window's own caption first, then every descendant widget that is shown. For
 * each one it picks a measuring rule by type, compares the pixels the text needs with the room the
 * widget or its style gives it, and adds one finding per shortfall. Text is measured with the
 * widget's font metrics, taking the widest line, and mnemonic ampersands are dropped where they
 * act as mnemonics. Nothing in the widgets is changed, and an empty list means nothing was found
 * cut.
 */
#pragma once
// The texts a window shows cut, at the font it has: labels and buttons
// narrower (or lower) than their text, group titles, tabs squeezed or
// pushed out of their bar, column headings and grid cells narrower than
// their text, combo boxes narrower than their choice. Each finding reads
// "<control> '<text>': needs N pixels, has M". Only what is on show counts.
// Used by the window tests and by the gallery (which lists what it finds).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace vema::test {

namespace detail {

// Uses the widget's object name, or its class name when it has none, and puts in front the name of
// the nearest named ancestor below the window. Only that one name is added. For example, an
// unnamed QLabel in an unnamed frame inside "pageGeneral" gives "pageGeneral/QLabel". If the climb
// reaches an unnamed window, no prefix is added.
inline QString controlName(const QWidget *w) {
    QString name = w->objectName();
    if (name.isEmpty())
        name = QLatin1String(w->metaObject()->className());
    const QWidget *p = w->parentWidget();
    while (p && p->objectName().isEmpty() && !p->isWindow())
        p = p->parentWidget();
    if (p && !p->objectName().isEmpty())
        name = p->objectName() + QLatin1Char('/') + name;
    return name;
}

inline QString finding(const QWidget *w, const QString &text, int needs, int has) {
    return QStringLiteral("%1 '%2': needs %3 pixels, has %4").arg(controlName(w), text).arg(needs).arg(has);
}

// The widest line of `text` (mnemonic ampersands removed where asked).
inline int textWidth(const QFontMetrics &m, QString text, bool mnemonic) {
    if (mnemonic) {
        // A doubled "&&" is parked as the 0x1 character so the lone ampersands can be removed,
        // then restored as one literal ampersand: "Save && &Close" is measured as "Save & Close".
        text.replace(QLatin1String("&&"), QChar(0x1));
        text.remove(QLatin1Char('&'));
        text.replace(QChar(0x1), QLatin1Char('&'));
    }
    int widest = 0;
    // Each line is measured on its own and the widest one wins; empty text gives 0.
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, m.horizontalAdvance(line));
    return widest;
}

inline bool shown(const QWidget *w) {
    // isVisible is false when any ancestor is hidden, and a widget of zero width or height shows
    // no text, so both are left out.
    return w->isVisible() && w->width() > 0 && w->height() > 0;
}

} // namespace detail

inline QStringList CutTexts(const QWidget *window) {
    using detail::finding;
    using detail::textWidth;
    QStringList found;
    // A widget one pixel short of the measured width is still accepted everywhere below.
    constexpr int Slack = 1; // rounding of the text's width
    // A window's caption beside the title bar's icon and buttons (taken as
    // 100 pixels): a window manager cuts a longer one.
    if (window->isWindow() && !window->windowTitle().isEmpty() &&
        !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Captions have no mnemonics. For example, a title 240 pixels wide needs 340, so a window
        // 320 pixels wide is reported.
        const int needs = detail::textWidth(QFontMetrics(window->font()), window->windowTitle(), false) + 100;
        if (needs > window->width())
            found << detail::finding(window, window->windowTitle(), needs, window->width()) +
                         QStringLiteral(" (caption)");
    }
    // findChildren is recursive, so widgets nested at any depth are reached, header views
    // included. Each widget takes the first branch its type matches. QToolButton must come before
    // QAbstractButton because a tool button is also an abstract button.
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!detail::shown(w))
            continue;
        // This uses the widget's own font. The tab, header and cell branches build metrics from
        // their own fonts instead.
        const QFontMetrics m(w->font());
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            const QString text = l->text();
            // Plain-text width says nothing about a pixmap or rich text, so such labels are
            // skipped.
            if (text.isEmpty() || !l->pixmap().isNull() || Qt::mightBeRichText(text) ||
                l->textFormat() == Qt::RichText)
                continue;
            // contentsRect already leaves out the frame and contents margins, and margin() is a
            // further inset on every side.
            const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap()) {
                // A wrapped label never runs out of width. heightForWidth at its current width
                // gives the height all its wrapped lines take.
                const int needs = l->heightForWidth(l->width());
                if (needs > l->height() + Slack)
                    found << finding(l, text, needs, l->height()) + QStringLiteral(" (height)");
                continue;
            }
            // Ampersands count as mnemonics only when the label has a buddy.
            const int needs = textWidth(m, text, l->buddy() != nullptr);
            if (needs > r.width() + Slack)
                found << finding(l, text, needs, r.width());
            const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
            // The height check allows 2 pixels, not Slack. Two lines at a font height of 16 need
            // 32: a 30-pixel rect passes (32 is not over 32), while a 29-pixel one is reported.
            if (m.height() * lines > r.height() + 2)
                found << finding(l, text, m.height() * lines, r.height()) + QStringLiteral(" (height)");
        } else if (const auto *t = qobject_cast<const QToolButton *>(w)) {
            // An icon-only tool button shows no text. Otherwise its size hint, which covers icon
            // and text in its style, is the width it needs.
            if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            if (t->sizeHint().width() > t->width() + Slack)
                found << finding(t, t->text(), t->sizeHint().width(), t->width());
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            // A push button's size hint has the style's least width: its text
            // and the button's margin and frame are what must fit.
            int needs = b->sizeHint().width();
            // Check boxes and radio buttons keep their size hint. A push button's need is built up
            // instead: for example, text 60, margin 6 and frame 2 give 70, and a 16-pixel icon
            // makes it 90.
            if (qobject_cast<const QPushButton *>(b)) {
                needs = textWidth(m, b->text(), true) +
                        b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                        2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                if (!b->icon().isNull())
                    needs += b->iconSize().width() + 4;
            }
            if (needs > b->width() + Slack)
                found << finding(b, b->text(), needs, b->width());
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            // The option is filled as the group box would be painted, so subControlRect puts the
            // label where this style draws it. The checkbox sub-control, when present, moves the
            // label to the right of the box.
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (g->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect label =
                g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
            // The label's left edge plus the title is measured against the whole box width. For
            // example, a label at x=8 with a 120-pixel title needs 128.
            const int needs = label.left() + textWidth(m, g->title(), true);
            if (needs > g->width() + Slack)
                found << finding(g, g->title(), needs, g->width());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
            // A tab needs its text and the style's room on either side of it.
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect r = tabs->tabRect(i);
                const int needs = textWidth(QFontMetrics(tabs->font()), tabs->tabText(i), true) + space;
                // A tab narrower than its text plus the style's spacing is squeezed. A wide enough
                // tab that lies past either end of the bar is pushed out, and r.right()+1 is the
                // bar width that would hold it.
                if (r.width() + Slack < needs)
                    found << finding(tabs, tabs->tabText(i), needs, r.width());
                else if (r.right() > tabs->width() || r.left() < 0)
                    found << finding(tabs, tabs->tabText(i), r.right() + 1, tabs->width()) +
                                 QStringLiteral(" (out of the bar)");
            }
        } else if (const auto *h = qobject_cast<const QHeaderView *>(w)) {
            const QAbstractItemModel *model = h->model();
            if (!model)
                continue;
            // A horizontal header has one section per column and a vertical header one per row.
            const int count = h->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int s = 0; s < count; ++s) {
                // Hidden and zero-size sections show nothing, so they are skipped.
                if (h->isSectionHidden(s) || h->sectionSize(s) <= 0)
                    continue;
                const QString text = model->headerData(s, h->orientation()).toString();
                if (text.isEmpty())
                    continue;
                // The style's margin at both ends of a section.
                const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
                // For example, with a header margin of 4, a heading 80 pixels wide needs 88.
                const int needs = textWidth(QFontMetrics(h->font()), text, false) + 2 * margin;
                if (needs > h->sectionSize(s) + Slack)
                    found << finding(h, text, needs, h->sectionSize(s));
            }
        } else if (const auto *table = qobject_cast<const QTableWidget *>(w)) {
            // Columns a window draws wrapped (its property "wrappedColumns")
            // must fit their row's height; the others their column's width.
            const QVariantList wrapped = table->property("wrappedColumns").toList();
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->isRowHidden(r) || table->rowHeight(r) <= 0)
                    continue;
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem *item = table->item(r, c);
                    // Skipped cells are: empty items, hidden columns, cells spanning several
                    // columns (their room is not one column's width) and cells covered by a
                    // widget.
                    if (!item || item->text().isEmpty() || table->isColumnHidden(c) ||
                        table->columnSpan(r, c) > 1 || table->cellWidget(r, c))
                        continue;
                    // An item's own font is used only when it sets one; otherwise the table's font
                    // applies.
                    const QFontMetrics cell(item->data(Qt::FontRole).isValid() ? item->font()
                                                                               : table->font());
                    if (wrapped.contains(c) || table->wordWrap()) {
                        // The text is wrapped at the column width less the same 6 pixels the width
                        // check allows. The rect is very tall so the height is never capped, and
                        // max(1, …) keeps the width positive in columns narrower than 7.
                        const int needs =
                            cell.boundingRect(QRect(0, 0, std::max(1, table->columnWidth(c) - 6), 100000),
                                              Qt::TextWordWrap, item->text())
                                .height() +
                            1;
                        if (needs > table->rowHeight(r) + Slack)
                            found << finding(table, item->text(), needs, table->rowHeight(r)) +
                                         QStringLiteral(" (cell %1,%2 height)").arg(c).arg(r);
                        continue;
                    }
                    // For example, text 50 pixels wide needs 56, so a 54-pixel column is reported,
                    // since 56 is over 54 plus Slack. Findings name the column first, then the
                    // row.
                    const int needs = textWidth(cell, item->text(), false) + 6;
                    if (needs > table->columnWidth(c) + Slack)
                        found << finding(table, item->text(), needs, table->columnWidth(c)) +
                                     QStringLiteral(" (cell %1,%2)").arg(c).arg(r);
                }
            }
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            // Only the current choice is measured; the other items of the list are not.
            if (combo->currentText().isEmpty())
                continue;
            // The box shows its choice beside the arrow.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // Editability changes how a style lays out the edit field. The field rect leaves out
            // the arrow, so the text gets only what remains.
            option.editable = combo->isEditable();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            const int needs = textWidth(m, combo->currentText(), false);
            if (needs > field.width() + Slack)
                found << finding(combo, combo->currentText(), needs, field.width());
        }
    }
    return found;
}

} // namespace vema::test
