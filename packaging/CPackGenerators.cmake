# What each package holds: the Debian package the samples and the links to the bank folder, the
# portable archive the program folder alone, in a folder named after its version.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL program debian)
elseif(CPACK_GENERATOR STREQUAL "TGZ")
    set(CPACK_COMPONENTS_ALL portable)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_TAVELIN_ARCHIVE_NAME})
endif()
