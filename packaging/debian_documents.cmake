# SPDX-License-Identifier: MIT
# Run by cpack between the install into its staging folder and the packing: the documents laid
# out as Debian wants them. The copyright file in the machine-readable format is made from
# LICENSE, which it replaces; the changelog and the manual pages are compressed without a name
# or a time, so that the same sources give the same package.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})

file(STRINGS ${CPACK_MOJI_CHANGELOG} top LIMIT_COUNT 1)
if(NOT top MATCHES "^${CPACK_PACKAGE_NAME} \\(${CPACK_PACKAGE_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not begin with version ${CPACK_PACKAGE_VERSION}")
endif()

file(READ ${CPACK_MOJI_LICENSE} license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE is no MIT licence with a copyright line")
endif()
set(holders "${CMAKE_MATCH_1}")
# Each line of the text indented by one space, an empty line as " .".
set(text "${CMAKE_MATCH_2}")
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
file(REMOVE ${doc}/LICENSE)
file(WRITE ${doc}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${CPACK_PACKAGE_NAME}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holders}\n"
     "License: MIT\n"
     "\n"
     "License: MIT\n"
     " ${text}\n")

function(compress file)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${file}: ${status}")
    endif()
endfunction()

# A native package: the project is its own upstream, so the changelog is changelog.gz.
file(COPY_FILE ${CPACK_MOJI_CHANGELOG} ${doc}/changelog)
compress(${doc}/changelog)
file(GLOB pages ${root}/share/man/man[1-9]/*.[1-9])
foreach(page IN LISTS pages)
    compress(${page})
endforeach()
file(CHMOD ${doc}/copyright ${doc}/changelog.gz PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
     WORLD_READ)
