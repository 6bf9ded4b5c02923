# The Qt and standard headers nearly every file of ours includes, compiled
# once for a tree instead of once for each of its files: one precompiled
# header for each level of Qt a target sees (Core; Gui; Widgets), made by the
# first library of that level and reused by every other target at it. The
# headers are read before each file's own includes, so each level lists only
# what every target at that level can see. QtTest is left out: its headers
# depend on the test's own folder (QT_TESTCASE_BUILDDIR), which would make
# the header unusable for a test in another folder. Reusing a header needs
# the same compiler options and Qt definitions in every target at a level;
# where one differs the compiler says so (-Winvalid-pch) and reads the
# headers itself. The program's own file (app/main.cpp) takes none: on
# Windows Qt's entry point gives it a definition of its own.
#
#   lab7_shared_headers(TARGET LEVEL)     LEVEL: core, gui or widgets
#
# -DLAB7_SHARED_HEADERS=OFF compiles every file on its own, which also shows
# a file that forgot an include of its own.
option(LAB7_SHARED_HEADERS "Precompile the Qt headers shared by the program's files" ON)

set(LAB7_SHARED_HEADERS_core
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QList> <QObject> <QString>
  <QStringList> <QTimer>
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstring> <functional>
  <memory> <optional> <string> <utility> <vector>)
set(LAB7_SHARED_HEADERS_gui ${LAB7_SHARED_HEADERS_core}
  <QColor> <QFont> <QGuiApplication> <QImage> <QLinearGradient> <QPainter>
  <QPainterPath> <QRawFont> <QTransform>)
set(LAB7_SHARED_HEADERS_widgets ${LAB7_SHARED_HEADERS_gui}
  <QAccessible> <QAction> <QApplication> <QClipboard> <QInputMethodEvent>
  <QKeyEvent> <QMenu> <QWidget>)

function(lab7_shared_headers target level)
  if(NOT LAB7_SHARED_HEADERS)
    return()
  endif()
  if(NOT DEFINED LAB7_SHARED_HEADERS_${level})
    message(FATAL_ERROR "lab7_shared_headers(${target} ${level}): the level is core, gui or widgets")
  endif()
  # The first target named at a level makes its header.
  get_property(owner GLOBAL PROPERTY LAB7_SHARED_HEADERS_${level}_owner)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${LAB7_SHARED_HEADERS_${level}})
    set_property(GLOBAL PROPERTY LAB7_SHARED_HEADERS_${level}_owner ${target})
  endif()
endfunction()
