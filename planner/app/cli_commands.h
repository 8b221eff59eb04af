#pragma once
// The one table of vema-cli's commands, in the order the usage text lists
// them. Each command's code lives with its subsystem; this table only names
// them and hands them what they read (the catalogs and settings of `env`).
#include "common/platform/cli.h"
#include "planner/core/site.h"

#include <vector>

namespace vema::app {

std::vector<CliCommand> CliCommands(const SiteEnvironment &env);

// Whether the command line paints a report (a PDF): the tool then needs a
// QGuiApplication (on the offscreen platform when there is no display).
bool CliPaints(const QStringList &arguments);

} // namespace vema::app
