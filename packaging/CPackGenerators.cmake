# What each package holds: the Debian package keeps the school's files under /etc, the portable
# archive is the program folder alone.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL program school-etc)
elseif(CPACK_GENERATOR STREQUAL "TGZ")
    set(CPACK_COMPONENTS_ALL portable)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_TAVELIN_ARCHIVE_NAME})
endif()
