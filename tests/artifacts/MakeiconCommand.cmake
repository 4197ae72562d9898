# Runs makeicon as the build does: the real map gives an icon of the expected length, and a
# malformed map fails the command and leaves no output behind for a later step to pick up.
# Arguments: -DMAKEICON=<tool> -DMAP=<the icon's map> -DWORK=<a scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${MAKEICON} ${MAP} ${WORK}/good.ico RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makeicon refused the icon's own map (${result}): ${errors}")
endif()
file(SIZE ${WORK}/good.ico size)
# ICONDIR and its entry, BITMAPINFOHEADER, 256 palette entries, 32 rows of 32 bytes, 32 mask rows of 4.
math(EXPR expected "6 + 16 + 40 + 256 * 4 + 32 * 32 + 32 * 4")
if(NOT size EQUAL expected)
  message(FATAL_ERROR "the icon is ${size} bytes, not ${expected}")
endif()

# The map's last line is its bottom pixel row: drop it, or widen it by one pixel.
file(READ ${MAP} source)
string(STRIP "${source}" source)
string(FIND "${source}" "\n" lastBreak REVERSE)
string(SUBSTRING "${source}" 0 ${lastBreak} missingRow)
set(wideRow "${source}x")
file(WRITE ${WORK}/missing-row.map "${missingRow}")
file(WRITE ${WORK}/wide-row.map "${wideRow}")
foreach(bad missing-row wide-row)
  execute_process(COMMAND ${MAKEICON} ${WORK}/${bad}.map ${WORK}/${bad}.ico RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(result EQUAL 0 OR EXISTS ${WORK}/${bad}.ico OR EXISTS ${WORK}/${bad}.ico.tmp)
    message(FATAL_ERROR "makeicon accepted ${bad}.map or left output behind (status ${result})")
  endif()
  message(STATUS "${bad}.map refused: ${errors}")
endforeach()
