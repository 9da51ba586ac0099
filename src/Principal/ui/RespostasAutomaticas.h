#pragma once

// Lets a test of the whole program answer its dialogs: with
// SOLVAN_RESPOSTAS_DE_TESTE naming a file of the configuration folder, each
// dialog takes the next result number of that file (one per line; once they
// run out, "closed", which no caller takes for a yes) instead of waiting for
// the user, and is recorded, one JSON object per line (tipo, titulo,
// mensagem, resultado), in the file of the same name followed by
// ".dialogos". Honoured only for a configuration folder given through
// NORV_ZA_CONFIG_DIR that is not the machine's own, and only for a plain
// file name in it, so no setting of a real installation can make the
// program answer in the user's place. True when installed (which the log
// records).
bool Instala_Respostas_Automaticas_de_Teste();
