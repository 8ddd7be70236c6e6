#include "core/driver/driver.h"

int RunMain(int argc, char** argv) {
  (void)argc;
  (void)argv;
  return 0;
}
