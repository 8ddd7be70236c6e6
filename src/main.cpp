#include <new>

#include "core/driver/driver.h"
#include "core/text/alloc.h"
#include "core/text/messages.h"

int main(int argc, char** argv) {
  // The one place where memory that ran out outside the checked allocations ends the command.
  try {
    return RunMain(argc, argv);
  } catch (const std::bad_alloc&) {
    ErrorNoMemory("this command", 0);
    TerminateAlways(exitError);
  }
}
