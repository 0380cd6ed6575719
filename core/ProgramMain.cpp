/*
 * Calls the body in one try block: its own return value passes through, and each handler falls out
 * to the shared status at the end.
 */
#include "core/ProgramMain.h"

#include <exception>
#include <iostream>
#include <new>

namespace tavrok {

int RunProgram(std::string_view name, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler has to stand first.
        std::cerr << name << ": out of memory" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << name << ": internal error: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << name << ": internal error" << std::endl;
    }
    return InternalErrorStatus;
}

}  // namespace tavrok
