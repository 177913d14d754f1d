/*
 * Logs the exception being handled, adding its text when it derives from std::exception.
 */
#include "engine/core/CallbackGuard.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void LogCallbackFailure(const char* callback, const Component* component) {
    const std::string where = std::string("Unhandled error in ") + callback + " of '" +
                              (component ? component->Object().Name() : std::string("?")) + "'";
    try {
        // A bare throw raises the exception being handled again; with none, it would call
        // std::terminate.
        throw;
    } catch (const std::exception& e) {
        Log::Error(where + ": " + e.what());
    } catch (...) {
        Log::Error(where);
    }
}

}  // namespace engine
