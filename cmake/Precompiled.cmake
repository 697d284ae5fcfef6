# Precompiled headers: the Qt and standard headers nearly every file reads,
# compiled once per kind of target instead of once per file. There are four
# kinds (headless, windows, headless tests, tests of windows); each has one precompiled header that every
# target of the kind reuses, since one of them with debug information weighs
# some 150 MB and a header per target filled every build folder with gigabytes.
set(VELTO_PCH_CORE
  <QDate> <QDateTime> <QHash> <QList> <QMap> <QString> <QStringList> <QVariant>
  <algorithm> <functional> <memory> <optional> <stdexcept> <utility> <vector>)
set(VELTO_PCH_WIDGETS
  <QComboBox> <QDialog> <QFormLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QPushButton> <QVBoxLayout> <QWidget>)
set(VELTO_PCH_TESTS <gtest/gtest.h>)

function(velto_collect_targets dir out)
  get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    velto_collect_targets(${sub} below)
    list(APPEND here ${below})
  endforeach()
  set(${out} ${here} PARENT_SCOPE)
endfunction()

# The target that holds one kind's precompiled header: an empty library
# compiled as the targets of that kind are.
function(velto_pch_holder name headers)
  set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
  # A line of text, not an empty file: Qt's code generators read every source
  # of a target and warned of an empty one at each build. Written only when
  # it differs, so that the holder is not compiled again at each configure.
  file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled header of its kind; no code of its own.\n")
  add_library(${name} STATIC ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Gives every library and program of the tree the precompiled header of its kind.
function(velto_precompile_all)
  velto_collect_targets(${PROJECT_SOURCE_DIR} targets)
  velto_pch_holder(velto_pch_core "${VELTO_PCH_CORE}" Qt6::Core Qt6::Gui)
  velto_pch_holder(velto_pch_widgets "${VELTO_PCH_CORE};${VELTO_PCH_WIDGETS}" Qt6::Widgets)
  if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    # Without Qt Test: its definitions name each test's own folder, and a
    # definition that differs from the header's makes the compiler refuse it.
    velto_pch_holder(velto_pch_tests "${VELTO_PCH_CORE};${VELTO_PCH_TESTS}" Qt6::Core Qt6::Gui GTest::gtest)
    velto_pch_holder(velto_pch_window_tests "${VELTO_PCH_CORE};${VELTO_PCH_WIDGETS};${VELTO_PCH_TESTS}"
                     Qt6::Widgets GTest::gtest)
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    if(target MATCHES "_screen_tests$|^test_support(_platform)?_windows$|^test_main(_platform)?_windows$")
      set(holder velto_pch_window_tests)
    elseif(target MATCHES "_tests$|^test_support(_platform)?$|^test_main(_platform)?$|^test_templates$")
      set(holder velto_pch_tests)
    elseif(target MATCHES "_screens$|^platform_ui$|^shell$|^app$|^velto$")
      set(holder velto_pch_widgets)
    else()
      set(holder velto_pch_core)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endforeach()
endfunction()
