#include "app/Main.h"

namespace app {
int Main(int, char**) { return 0; }
}  // namespace app
