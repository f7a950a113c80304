// The executable's entry: parses the command line, assembles the engine and runs the frame loop.
#pragma once

// Returns the process's exit code: 0 on success, 1 when a run failed, 2 for a bad command line.
int RunApp(int argc, char** argv);
// Registers every type the content names (components, records, data assets) with the global registry.
void RegisterGameTypes();
