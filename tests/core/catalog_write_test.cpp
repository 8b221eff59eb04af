// The user's catalog copies are rewritten only when their lines change: the
// pages save them on every Next, and a design made from answers passes those
// pages once per design.
#include "common/platform/file_io.h"
#include "planner/core/catalog.h"
#include "tests/support/test_env.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace vema;

namespace {

class CatalogWrite : public test::TestEnv {
protected:
    CatalogFolders folders() const { return {tempPath("app"), tempPath("user"), tempPath("common")}; }
    QDateTime modified() const { return QFileInfo(tempPath("user/DAT/ANTDBS.DAT")).lastModified(); }
    void ageTheFile() const {
        QFile f(tempPath("user/DAT/ANTDBS.DAT"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime));
    }
};

} // namespace

TEST_F(CatalogWrite, OnlyChangedLinesAreWritten) {
    const CatalogLines header(QStringLiteral("ANTDBS.DAT"), {QStringLiteral("0|8000|Part Number")});
    WriteCatalogFile(header, 0, QStringLiteral("ANTDBS.DAT"), folders());
    EXPECT_EQ(readFile(tempPath("user/DAT/ANTDBS.DAT")), QByteArray("0|8000|Part Number\r\n"));

    // The same lines: the file stays as it was, its time too.
    ageTheFile();
    const QDateTime aged = modified();
    WriteCatalogFile(header, 0, QStringLiteral("ANTDBS.DAT"), folders());
    EXPECT_EQ(modified(), aged);

    // Lines of the same length that differ, and more lines: both written.
    const CatalogLines other(QStringLiteral("ANTDBS.DAT"), {QStringLiteral("0|8000|Part Numbex")});
    WriteCatalogFile(other, 0, QStringLiteral("ANTDBS.DAT"), folders());
    EXPECT_EQ(readFile(tempPath("user/DAT/ANTDBS.DAT")), QByteArray("0|8000|Part Numbex\r\n"));
    const CatalogLines two(QStringLiteral("ANTDBS.DAT"),
                           {QStringLiteral("0|8000|Part Numbex"), QStringLiteral("N1")});
    WriteCatalogFile(two, 0, QStringLiteral("ANTDBS.DAT"), folders());
    EXPECT_EQ(readFile(tempPath("user/DAT/ANTDBS.DAT")), QByteArray("0|8000|Part Numbex\r\nN1\r\n"));
    // From a later line on: only those lines.
    WriteCatalogFile(two, 1, QStringLiteral("ANTDBS.DAT"), folders());
    EXPECT_EQ(readFile(tempPath("user/DAT/ANTDBS.DAT")), QByteArray("N1\r\n"));
}
