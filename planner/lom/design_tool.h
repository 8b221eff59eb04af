#pragma once
// The command-line tool over saved designs (vema-cli): re-price and export a
// design's list of materials, or show what a design file holds.
//
//   vema-cli export DESIGN.tws OUTPUT [--discount-file FILE.dsc] [--customer-numbers]
//   vema-cli show DESIGN.tws
//   vema-cli --help | --version
//
// An error prints one line on standard error and gives a non-zero exit code;
// nothing is written then.
#include "planner/core/site_file.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QTextStream;

namespace vema {

// Exit codes.
enum CliExit { CliOk = 0, CliFailed = 1, CliUsage = 2 };

// A further command of the tool (another subsystem's): its lines of the usage
// text and what runs it. It writes its output to `out` and warnings to `err`,
// and raises vema::Error (UsageError for a mistake in the command line) on
// failure.
struct CliCommand {
    QString usage;
    std::function<int(const QStringList &arguments, QTextStream &out, QTextStream &err,
                      const SiteEnvironment &env)>
        run;
};

// Runs the tool with `arguments` (without the program name). Designs are read
// against the catalogs and settings of `env`; `more` adds commands by name.
int RunDesignTool(const QStringList &arguments, QTextStream &out, QTextStream &err,
                  const SiteEnvironment &env = SiteEnvironment::standard(),
                  const std::map<QString, CliCommand> &more = {});

// What "show" prints: the file's version, saved fields and part records.
QJsonObject SiteFileJson(const SiteFileData &data);

QString DesignToolUsage();

class TDiscounts;

// A design read from its file for pricing without windows, with its discount
// table: the design's own discount file, or `discountFile` when given. Raises
// vema::Error when the part catalog, the design or the discount file cannot
// be read (nothing is half-read).
struct PricedDesign {
    std::unique_ptr<TSite> site;
    std::unique_ptr<TDiscounts> discounts;
    PricedDesign();
    PricedDesign(PricedDesign &&) noexcept;
    ~PricedDesign();
};
PricedDesign OpenPricedDesign(const QString &design, QString discountFile, const SiteEnvironment &env);

// The arguments of a command that writes a design's list:
// DESIGN OUTPUT [--discount-file FILE.dsc] [--customer-numbers]. A mistake
// raises UsageError naming `command`.
struct ListCommand {
    QString design, output, discountFile;
    bool customerNumbers = false;
};
ListCommand ParseListCommand(const QStringList &args, const QString &command);

} // namespace vema
