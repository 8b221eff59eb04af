#pragma once
// vema-cli show DESIGN.tws: what a design file holds (its version, saved
// fields and part records) as JSON.
#include "common/platform/cli.h"
#include "planner/core/site.h"
#include "planner/core/site_file.h"

#include <QJsonObject>

namespace vema {

QString ShowUsage();
int RunShow(const QStringList &arguments, QTextStream &out, QTextStream &err, const SiteEnvironment &env);

// What "show" prints: the file's version, saved fields and part records.
QJsonObject SiteFileJson(const SiteFileData &data);

} // namespace vema
