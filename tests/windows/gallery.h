#pragma once
// The window gallery's sections. A file tests/windows/gallery_<name>.cpp adds
// its windows with a static GallerySection; main runs every section after its
// own windows, in the order of their names, with the planner's settings,
// discount table and page classes in place.
#include "planner/core/site.h"
#include "planner/wizard/page_list.h"

#include <QString>
#include <functional>

class QWidget;

namespace gallery {

// Shows `w`, lets it paint and saves "<name>.png" in the output folder.
void save(QWidget *w, const QString &name);
// The output folder.
QString outputFolder();

// The shipped data set with `userFolder` as the user's folder.
vema::SiteEnvironment ShippedEnvironment(const QString &userFolder);
// Shows the registered page `id` alone in a wizard window and saves it.
void showPage(vema::wizard::PageId id, const QString &name);

struct GallerySection {
    GallerySection(const char *name, std::function<void()> shoot);
};

} // namespace gallery
