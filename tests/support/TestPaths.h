#pragma once

#include <QString>

namespace velto::test {

// Where a test finds the sources and the programs of the build it was built
// in: read at run time from the "test-paths.txt" CMake writes at the top of
// the build tree, found upwards from the test program's own folder, so that no
// clone's path is compiled into a test and ccache serves a clone in any folder.
// Throws when the program lies in no configured build tree.

// A path below the sources ("tests/data"), or the sources' root.
QString sourcePath(const QString& relative = {});
// A program of the build by its target's name ("velto", "test_templates").
QString builtProgram(const QString& target);

}  // namespace velto::test
