# cmake -DPASTA=<build folder> -DCOMPILA=<target> -DNAO_COMPILA=<target> -DMOTIVO=<text> -P nao_compila.cmake
# COMPILA must build; NAO_COMPILA must not, and its compiler output must name MOTIVO.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${PASTA}" --target "${COMPILA}"
    RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "${COMPILA} não compilou:\n${saida}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${PASTA}" --target "${NAO_COMPILA}"
    RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(resultado EQUAL 0)
    message(FATAL_ERROR "${NAO_COMPILA} compilou, mas não devia")
endif()
string(FIND "${saida}" "${MOTIVO}" posicao)
if(posicao EQUAL -1)
    message(FATAL_ERROR "${NAO_COMPILA} não compilou por outro motivo:\n${saida}")
endif()
message(STATUS "${NAO_COMPILA} não compilou, como devia")
