// SPDX-License-Identifier: MIT
#include "window/ondemand.h"

#include <QResource>

// The .rcc files, as the build carries them in the program.
extern const unsigned char catalogueResources[];
extern const unsigned char sharpTitleResources[];
extern const unsigned char iconResources[];

namespace {

bool registered(const unsigned char *resources)
{
    const bool done = QResource::registerResource(resources);
    Q_ASSERT(done);
    return done;
}

} // namespace

void needCatalogues()
{
    static const bool once = registered(catalogueResources);
    Q_UNUSED(once);
}

void needSharpTitles()
{
    static const bool once = registered(sharpTitleResources);
    Q_UNUSED(once);
}

void needIcons()
{
    static const bool once = registered(iconResources);
    Q_UNUSED(once);
}
