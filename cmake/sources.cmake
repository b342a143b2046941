# Sets `out` to the files that match the patterns, in the named folders and below them.
function(find_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()
