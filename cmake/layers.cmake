# The layers of src/ and apps/, as the build links them.
#
# Included from the top-level list after every folder is added, it writes `target-graph.tsv` into
# the build folder: one line for each link between two of our targets, giving the folder of the
# target, the folder of the target that it links, and both names. `check-layers.cmake` reads that
# file against the table of docs/architecture.md, so the page and the build cannot drift apart.

function(kr_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    kr_targets_below(${subfolder} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kr_folder_of target out)
  get_target_property(folder ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(kr_write_target_graph file)
  kr_targets_below(${PROJECT_SOURCE_DIR}/src targets)
  kr_targets_below(${PROJECT_SOURCE_DIR}/apps more)
  list(APPEND targets ${more})
  set(lines "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "LIBRARY|EXECUTABLE")
      continue()
    endif()
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    kr_folder_of(${target} folder)
    foreach(link IN LISTS links interface)
      # Our own targets only; links added from another folder come wrapped in `::@` markers.
      if(link IN_LIST targets)
        kr_folder_of(${link} linkFolder)
        list(APPEND lines "${folder}\t${linkFolder}\t${target}\t${link}")
      endif()
    endforeach()
  endforeach()
  # A public link is in both lists of its target, and is still one link.
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()
