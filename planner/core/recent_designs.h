#pragma once
// The designs the user opened or saved last, newest first, at most four: the
// File menu lists them. They are kept per user in the user's copy of VEMA.INI,
// section [RecentDesigns], keys File1 to File4, and written only when the list
// changed.
#include <QString>
#include <QStringList>

namespace vema {

class RecentDesigns {
public:
    static constexpr int MaxCount = 4;

    // The list as stored (empty entries and repeats left out).
    static QStringList Load();
    // `file` becomes the first entry (an entry already there moves up); the
    // oldest falls off the end.
    static void Add(const QString &file);
    // The entry goes (a design that no longer exists).
    static void Remove(const QString &file);

    // The rules without the file: `list` with `file` put first, or taken out.
    static QStringList Added(QStringList list, const QString &file);
    static QStringList Removed(QStringList list, const QString &file);

private:
    static void Store(const QStringList &before, const QStringList &after);
};

} // namespace vema
