// The game program: command line, engine start, scene wiring.
#pragma once

namespace app {
int Main(int argc, char** argv);
}
