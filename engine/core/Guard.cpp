/*
 * Turns a caught exception into one line of text and logs it as an error, led by the place, or the
 * callback and target object, that it came from.
 */
#include "engine/core/Guard.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

std::string DescribeFailure(std::exception_ptr failure) {
    try {
        // An exception_ptr can't be inspected directly, so it is rethrown and the handlers below
        // are tried from top to bottom.
        std::rethrow_exception(failure);
    } catch (const MissingReference& missing) {
        return std::string("MissingReference: ") + missing.what();
    } catch (const std::exception& error) {
        return TypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

void ReportFailure(std::string_view where, std::exception_ptr failure) {
    LogError(std::string(where) + " failed: " + DescribeFailure(failure));
}

void ReportCallbackFailure(const Object* target, std::string_view callback, std::exception_ptr failure) {
    ReportFailure(std::string(callback) + " of " + ToString(target), failure);
}

}  // namespace engine
