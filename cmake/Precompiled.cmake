# Precompiled headers: the Qt and standard headers nearly every file reads,
# compiled once per target instead of once per file. The windows' targets
# and the tests add the widgets and GoogleTest.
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

# Gives every library and program of the tree its precompiled headers.
function(velto_precompile_all)
  velto_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(headers ${VELTO_PCH_CORE})
    if(target MATCHES "_screens$|^platform_ui$|^shell$|^app$|^velto$|^test_support$|_tests$")
      list(APPEND headers ${VELTO_PCH_WIDGETS})
    endif()
    if(target MATCHES "_tests$|^test_support$")
      list(APPEND headers ${VELTO_PCH_TESTS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endforeach()
endfunction()
