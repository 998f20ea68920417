# Writes a source file that holds the text of every chunk file, witness and the catalogue,
# so the game and the tools find them by name wherever they run.
# Called as: cmake -DOUT=file.cpp -DROOT=dir -DFILES="a|b|..." -P embed_texts.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(body "")
foreach(f ${FILES})
  file(READ ${f} text)
  file(RELATIVE_PATH rel ${ROOT} ${f})
  string(APPEND body "    {\"${rel}\", R\"zhchunk(${text})zhchunk\"},\n")
endforeach()
set(content "// Generated from the chunk files at build time; edit those, not this.\n#include \"chunks/sources.h\"\n\nnamespace chunks {\n\nconst std::vector<SourceText>& source_texts() {\n  static const std::vector<SourceText> texts = {\n${body}  };\n  return texts;\n}\n\n}  // namespace chunks\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUT} "${content}")
