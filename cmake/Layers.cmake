# Layers the build enforces. Every library sees only the headers of the libraries it links:
# each library gets its own include folder in the build tree, holding a link to each of its
# headers at its usual path ("locations/core/city_table.h"), and that folder is the only one it
# hands on. No target has the source root on its include path, so an include that runs up the
# layers, or a Qt header in a toolkit-free library, is a compile error in every configuration.

# chronel_headers(<target> <header>...): the include folder of <target>, holding these headers.
# It is public for a library (its users see these headers) and private for a program.
function(chronel_headers target)
  set(stage ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage})
  foreach(header ${ARGN})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    get_filename_component(folder ${stage}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${header} ${stage}/${relative} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${stage})
  else()
    target_include_directories(${target} PUBLIC ${stage})
  endif()
endfunction()

# chronel_library(<target> FOLDER <folder> [RECURSE] [EXCLUDE <name>...] [SKIP <name>...]
#                 [USES <library>...])
# A static library of every *.cpp of <folder> (relative to the current source folder; with
# RECURSE, of its subfolders too, EXCLUDE and SKIP then naming files of <folder> itself) but the
# EXCLUDEd and SKIPped base names; it shows its users the folder's *.h but those of the EXCLUDEd
# names (files of another library), and may include the headers of the USES libraries (and of
# what they use) and nothing else. SKIP: sources built otherwise (a program's main). A new file
# in the folder needs no CMake edit.
function(chronel_library target)
  cmake_parse_arguments(ARG "RECURSE" "FOLDER" "EXCLUDE;SKIP;USES" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
  set(glob GLOB)
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(${glob} headers CONFIGURE_DEPENDS ${folder}/*.h)
  foreach(name ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${folder}/${name}.cpp)
    list(REMOVE_ITEM headers ${folder}/${name}.h)
  endforeach()
  foreach(name ${ARG_SKIP})
    list(REMOVE_ITEM sources ${folder}/${name}.cpp)
  endforeach()
  add_library(${target} STATIC ${sources})
  chronel_headers(${target} ${headers})
  target_link_libraries(${target} PUBLIC ${ARG_USES})
  chronel_warnings(${target})
endfunction()

# chronel_refuse_parent_includes(<folder>...): the build fails when a source of these folders
# includes a header by a path with "../" in it (cmake/RefuseParentIncludes.cmake says why). The
# check runs again whenever a source of the folders changes.
function(chronel_refuse_parent_includes)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.inc)
    list(APPEND sources ${found})
  endforeach()
  set(stamp ${PROJECT_BINARY_DIR}/includes_checked.stamp)
  list(JOIN ARGN "," folders)  # a list in a command's argument would be split into arguments
  set_property(GLOBAL PROPERTY CHRONEL_CHECKED_FOLDERS ${folders})  # for the test layers.includes
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -DFOLDERS=${folders}
            -P ${PROJECT_SOURCE_DIR}/cmake/RefuseParentIncludes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/RefuseParentIncludes.cmake
    COMMENT "Checking that no include climbs out of its folder"
    VERBATIM)
  add_custom_target(chronel_includes_checked ALL DEPENDS ${stamp})
endfunction()
