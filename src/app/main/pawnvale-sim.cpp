// Entry point of the bot simulator.
#include "sim/SimProgram.h"

int main(int argc, char** argv) { return sim::SimMain(argc, argv); }
