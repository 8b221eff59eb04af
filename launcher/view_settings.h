#pragma once
// The launcher's view options, remembered in "Kitbench.ini", section
// "ViewStyle": the group shown, the page of the right-hand panel and the view
// style of the tool list. The file is read from the user's folder, over a
// copy shipped beside the program when there is one, and written to the
// user's folder only.
#include <QString>

namespace vema::launcher {

enum class ViewStyle { Icon, List, Details };

// The caption of the view menu item of a style, with its access-key marker
// ("&Icon", "&List", "&Details"): the value stored for it.
QString ViewStyleCaption(ViewStyle style);
// The style a stored caption selects: "&Icon" and "&List" theirs, any other
// text (also the default "Icon") Details.
ViewStyle ViewStyleOf(const QString &caption);

// The root of the group tree shows this caption, and it selects no node.
QString DesktopCaption();

struct TViewSettings {
    QString Group = DesktopCaption();
    int Page = 0;
    QString ViewStyle = QStringLiteral("Icon");

    // Reads "Kitbench.ini"; missing values (or a page that is not a whole
    // number) read as the defaults above.
    static TViewSettings Load();
    // Writes the three values to the user's "Kitbench.ini". Throws a
    // FileError when it cannot be written.
    void Save() const;
};

} // namespace vema::launcher
