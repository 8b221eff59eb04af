#pragma once
// What a test reads back from an .xlsx file: the cells of its first sheet
// (texts resolved through the shared strings) with their style (bold, number
// format), the frozen pane and the column widths. The file is unzipped with
// python3's zipfile; the XML is read with QXmlStreamReader.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <vector>

namespace vema::test {

struct XlsxCell {
    QString type; // "s" shared text, "n" or "" number, "str" formula text
    QString value;
    QString text; // shared texts resolved; numbers as written
    bool bold = false;
    QString numberFormat; // "General" when none
};

struct XlsxSheet {
    QString error; // "" when the file was read
    std::map<QString, XlsxCell> cells;
    QString frozenTopLeft; // "A7" when the rows above row 7 are frozen
    std::vector<double> widths;
    const XlsxCell &at(const QString &ref) const {
        static const XlsxCell none;
        const auto it = cells.find(ref);
        return it == cells.end() ? none : it->second;
    }
};

// The text of a member of the zip file, or "" (and `error` set) when it cannot be read.
inline QString zipMember(const QString &file, const QString &member, QString *error) {
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, zipfile\n"
                            "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))"),
             file, member});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QStringLiteral("%1 of %2: %3")
                     .arg(member, file, QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline XlsxSheet ReadXlsx(const QString &file) {
    XlsxSheet sheet;
    const QString sheetXml = zipMember(file, QStringLiteral("xl/worksheets/sheet1.xml"), &sheet.error);
    const QString stylesXml = zipMember(file, QStringLiteral("xl/styles.xml"), &sheet.error);
    QString stringsXml;
    if (sheetXml.contains(QLatin1String("t=\"s\"")))
        stringsXml = zipMember(file, QStringLiteral("xl/sharedStrings.xml"), &sheet.error);
    if (!sheet.error.isEmpty())
        return sheet;

    QStringList strings;
    for (QXmlStreamReader x(stringsXml); !x.atEnd();) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
            strings << x.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // Styles: number formats, bold fonts, and the cell formats that use them.
    std::map<int, QString> formats = {{0, QStringLiteral("General")}, {1, QStringLiteral("0")}};
    std::vector<bool> boldFonts;
    struct Xf {
        int numFmt, font;
    };
    std::vector<Xf> xfs;
    bool inCellXfs = false;
    for (QXmlStreamReader x(stylesXml); !x.atEnd();) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("numFmt"))
            formats[a.value(QLatin1String("numFmtId")).toInt()] =
                a.value(QLatin1String("formatCode")).toString();
        else if (x.name() == QLatin1String("font"))
            boldFonts.push_back(false);
        else if (x.name() == QLatin1String("b") && !boldFonts.empty())
            boldFonts.back() = true;
        else if (x.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (x.name() == QLatin1String("xf") && inCellXfs)
            xfs.push_back(
                {a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("fontId")).toInt()});
    }
    for (QXmlStreamReader x(sheetXml); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("pane") && a.value(QLatin1String("state")) == QLatin1String("frozen")) {
            sheet.frozenTopLeft = a.value(QLatin1String("topLeftCell")).toString();
        } else if (x.name() == QLatin1String("col")) {
            const int last = a.value(QLatin1String("max")).toInt();
            if (static_cast<int>(sheet.widths.size()) < last)
                sheet.widths.resize(static_cast<size_t>(last), 0);
            for (int c = a.value(QLatin1String("min")).toInt(); c <= last; ++c)
                sheet.widths[static_cast<size_t>(c - 1)] = a.value(QLatin1String("width")).toDouble();
        } else if (x.name() == QLatin1String("c")) {
            XlsxCell cell;
            const QString ref = a.value(QLatin1String("r")).toString();
            cell.type = a.value(QLatin1String("t")).toString();
            const size_t style = a.value(QLatin1String("s")).toUInt();
            if (style < xfs.size()) {
                const Xf &xf = xfs[style];
                cell.numberFormat =
                    formats.count(xf.numFmt) ? formats[xf.numFmt] : QString::number(xf.numFmt);
                cell.bold = xf.font >= 0 && static_cast<size_t>(xf.font) < boldFonts.size() &&
                            boldFonts[static_cast<size_t>(xf.font)];
            } else {
                cell.numberFormat = QStringLiteral("General");
            }
            while (!(x.readNext() == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) &&
                   !x.atEnd())
                if (x.tokenType() == QXmlStreamReader::StartElement && x.name() == QLatin1String("v"))
                    cell.value = x.readElementText();
            cell.text = cell.type == QLatin1String("s") ? strings.value(cell.value.toInt()) : cell.value;
            sheet.cells[ref] = cell;
        }
    }
    return sheet;
}

} // namespace vema::test
