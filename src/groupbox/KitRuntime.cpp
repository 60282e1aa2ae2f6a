/*
 * Builds the kit's process-wide objects in start-up order and tears them down in reverse.
 */
#include "KitRuntime.h"

#include "KitXPStyles.h"
#include "TKitApplication.h"
#include "TKitContainer.h"

#include <stdexcept>

KitRuntime::KitRuntime(const QString& instanceName)
{
    // Throws before anything is built while an application object already exists.
    if (KitApplicationObject())
        throw std::logic_error("the kit runtime is already running");
    application_ = std::make_unique<TKitApplication>(instanceName);
    container_ = TKitContainer::CreateGlobal();
    visualStyles_ = std::make_unique<KitXPStyles>(*application_);
}

KitRuntime::~KitRuntime()
{
    // Resets in reverse of construction, so the styles go before the application they were built
    // with.
    visualStyles_.reset();
    container_.reset();
    application_.reset();
}
