// SPDX-License-Identifier: MIT
#include "window/ondemand.h"

#include <QResource>

// The .rcc files, as the build carries them in the program.
extern const unsigned char catalogueResources[];
extern const unsigned char sharpTitleResources[];
extern const unsigned char iconResources[];

namespace {

// A resource registered for as long as the program runs, and unregistered as it ends, so that
// nothing of the registration is left behind.
class Registration
{
public:
    explicit Registration(const unsigned char *resources) : resources(resources)
    {
        [[maybe_unused]] const bool done = QResource::registerResource(resources);
        Q_ASSERT(done);
    }
    ~Registration() { QResource::unregisterResource(resources); }
    Registration(const Registration &) = delete;
    Registration &operator=(const Registration &) = delete;

private:
    const unsigned char *resources;
};

} // namespace

void needCatalogues()
{
    static const Registration once(catalogueResources);
}

void needSharpTitles()
{
    static const Registration once(sharpTitleResources);
}

void needIcons()
{
    static const Registration once(iconResources);
}
