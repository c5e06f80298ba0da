# Run after the browser build is linked (cmake -P, with DIR set to its folder): names the build
# in the page by a hash of the game's files, so their addresses can be kept by browsers for
# good, and writes a gzip (and, where Debian's brotli is installed, a Brotli) copy of every
# file a server may send compressed.
file(SHA256 "${DIR}/purrmerge.wasm" wasm)
file(SHA256 "${DIR}/purrmerge.data" data)
file(SHA256 "${DIR}/purrmerge.js" js)
string(SHA256 version "${wasm}${data}${js}")
string(SUBSTRING "${version}" 0 12 version)
foreach(page index.html sw.js)
  file(READ "${DIR}/${page}" text)
  string(REPLACE "@PURRMERGE_VERSION@" "${version}" text "${text}")
  file(WRITE "${DIR}/${page}" "${text}")
endforeach()

find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
foreach(name index.html sw.js manifest.webmanifest icon.svg purrmerge.js purrmerge.wasm purrmerge.data)
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${DIR}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  if(BROTLI)
    execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${DIR}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(REMOVE "${DIR}/${name}.br")
  endif()
endforeach()
