#pragma once
// Finds a window's control by its object name, the way tests and the window
// gallery reach controls:
//   child<QComboBox>(dlg, "frmCustomize/PageControl1/cboIntervals")
//   child<QComboBox>(dlg, "cboIntervals")
// Each name of the path is looked for among all descendants of the object
// found before it (the first may also be the root's own name); the last must
// be a T. A name that is missing, ambiguous or of another type throws
// ChildNotFound, whose text gives the path and the objects seen under the
// last object reached.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace vema::test {

class ChildNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// "name (Class)" of every named object under `parent`, sorted.
inline QString namesUnder(const QObject *parent) {
    QStringList names;
    for (const QObject *o : parent->findChildren<QObject *>())
        if (!o->objectName().isEmpty())
            names << o->objectName() + QStringLiteral(" (") + QLatin1String(o->metaObject()->className()) +
                         QLatin1Char(')');
    names.sort();
    names.removeDuplicates();
    return names.isEmpty() ? QStringLiteral("no named objects") : names.join(QStringLiteral(", "));
}

[[noreturn]] inline void notFound(const QString &path, const QString &why, const QObject *under) {
    const QString name =
        under->objectName().isEmpty() ? QLatin1String(under->metaObject()->className()) : under->objectName();
    throw ChildNotFound((QStringLiteral("child \"") + path + QStringLiteral("\": ") + why +
                         QStringLiteral("; seen under ") + name + QStringLiteral(": ") + namesUnder(under))
                            .toStdString());
}

} // namespace detail

template <class T> T *child(const QObject *root, const QString &path) {
    if (!root)
        throw ChildNotFound("child \"" + path.toStdString() + "\": no root object");
    QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.size() > 1 && names.first() == root->objectName())
        names.removeFirst();
    if (names.isEmpty())
        throw ChildNotFound("child \"" + path.toStdString() + "\": no name in the path");
    const QObject *at = root;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QList<QObject *> found = at->findChildren<QObject *>(names.at(i));
        if (found.isEmpty())
            detail::notFound(path, QStringLiteral("no \"%1\"").arg(names.at(i)), at);
        if (found.size() > 1)
            detail::notFound(
                path, QStringLiteral("%1 objects named \"%2\"").arg(found.size()).arg(names.at(i)), at);
        if (i == names.size() - 1) {
            if (T *typed = qobject_cast<T *>(found.first()))
                return typed;
            detail::notFound(path,
                             QStringLiteral("\"%1\" is a %2, not a %3")
                                 .arg(names.at(i), QLatin1String(found.first()->metaObject()->className()),
                                      QLatin1String(T::staticMetaObject.className())),
                             at);
        }
        at = found.first();
    }
    return nullptr; // not reached: the loop returns or throws at the last name
}

} // namespace vema::test
