#pragma once

#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"
#include "Norv_RotinasGerais/CriptografiaDeCredenciais.h"

#include <QString>

// The program's settings while it runs: process-wide texts named like their
// keys, read from the settings files of the configuration folder by
// Le_Configuracoes_do_Arquivo_INI (local.cfg by RestauraConfiguracoesLocais)
// and written by the settings forms (GravacaoDeConfiguracoes). Every key with
// its file, section, default and sense is in the table of
// TabelaDeConfiguracoes.h. Before the first reading each variable holds its
// default (PastaDefaultParaGravacaoDeLaudos stays empty until then).
//
// Boolean settings are the texts "true" and "false", compared exactly; most
// are on only for exactly "true", a few for anything but exactly "false":
// Ativa(setting) applies the sense of its key. Main thread only: worker
// threads copy what they need when they start.

// Section "ConfiguracoesGerais" of the main settings file.
extern QString NomeDaFonte;                            // body and conclusion font
extern QString EspacamentoEntreLinhas;                 // RTF \sl value of the body
extern QString TamanhoDaFonte;                         // body size in points
extern QString NomeDaFonteTitulo;                      // title font
extern QString TamanhoDaFonteTitulo;                   // title size in points
extern QString ConclusaoPreferida;                     // conclusion heading word
extern QString ConclusaoMaiusculas;                    // = "true"
extern QString ConclusaoNegrito;                       // = "true"
extern QString TextoDaConclusaoEmNegrito;              // = "true"
extern QString TextoDaConclusaoEmMaiusculas;           // = "true"
extern QString TituloCentralizado;                     // <> "false"
extern QString TituloNegrito;                          // = "true"
extern QString TituloItalico;                          // = "true"
extern QString TituloSublinhado;                       // = "true"
extern QString TituloMaiusculas;                       // = "true"
extern QString LaudoEmItalico;                         // = "true"
extern QString ConclusaoDoisPontos;                    // = "true"
extern QString Conclusao_dentro_de_Tabela;             // = "true"
extern QString TerminologiaPreferidaEcogenicidade;     // "anecogênico", "anecoico", ...
extern QString CorDaConclusaoEmRGB;                    // decimal colour reference
extern QString CorDoLaudoEmRGB;                        // decimal colour reference
extern QString CorDoTituloEmRGB;                       // decimal colour reference
extern QString AssinaturaIncluir;                      // = "true"
extern QString MedicoSelecionadoIndex;                 // 0-based line of MEDICOS.DAT, "-1" none
extern QString FraseAssinatura;                        // text before the physician's name
extern QString IniciarParagrafosComTab;                // = "true"
extern QString CopiarEmHTML;                           // = "true"
extern QString CodificacaoHTML;                        // "Unicode", "Ansi", "Unicode literal", "Ansi literal"
extern QString PreVizualizarLaudo;                     // = "true"
extern QString UnidadeAUsarNosFormularios;             // "mm" or "cm" (= "cm")
extern QString UnidadeAUsarParaVolumes;                // "cm3", "cc" or "ml"
extern QString TextoJustificado;                       // <> "false"
extern QString AtivarRodaDoMouseNosControlesNumericos; // <> "false"
extern QString UsarRTFLineAoInvesDePar;                // = "true"
extern QString SolvanEmModoParalelo;                   // <> "false"
extern QString ConfigReiniciarFormulario;              // "manual", "semiauto" or "auto"
extern QString Inserir_Tags_no_Laudo;                  // = "true"

// Section "ConfiguracoesAvancadas" of the main settings file. The two
// passphrases of the stored proxy credentials (CriptografiaDeCredenciais.h)
// may also stand there; see TabelaDeConfiguracoes.h.
extern QString AtivarAtualizacoesAutomaticas_de_Configuracoes; // = "true": switches the local one on
extern QString ServidorAtualizacoes;                           // shared folder of new versions
extern QString ServidorConfiguracoes;                          // shared folder of the central configuration
extern QString RestringirConfiguracoesAoUsuarioSolvan;         // = "true"
extern QString RestringirConfiguracoesAosAdminstradores;       // = "true" (key spelled so)

// Section "ConfiguracoesEditorDeLaudos" of the main settings file.
extern QString InserirCabecalhosNosLaudos;  // = "true"
extern QString ExibirPreviaDeImpressao;     // kept and written back
extern QString OrganizacaoDePastas;         // "0", "1" or "2"
extern QString FormatoNomeDoArquivoDeLaudo; // "data_titulo", "titulo_data" or "data"
extern QString SolicitarIdentificador;      // "nao", "sim_no_comeco" or "sim_no_final"
extern QString PastaDefaultParaGravacaoDeLaudos;
extern QString Margem_Esquerda_Padrao; // centimetres with a decimal comma, like the seven below
extern QString Margem_Direita_Padrao;
extern QString Margem_Inferior_Padrao;
extern QString Margem_Superior_Padrao;
extern QString Largura_de_Pagina_Padrao;
extern QString Altura_de_Pagina_Padrao;
extern QString Margem_de_Cabecalho_Padrao;
extern QString Margem_de_Rodape_Padrao;
extern QString FormatoDeArquivoDosLaudos; // "rtf", "docx", "pdf", "pdf_e_rtf" or "pdf_e_docx"

// Section "ConfiguracoesInternet": the proxy settings of ConfiguracaoDeProxy.h
// (user and password in plain text here, encrypted in the file).

// Solvan_ZA_update.ini, section "ConfiguracoesAvancadas".
extern QString AtivarAtualizacoesAutomaticas_do_Aplicativo; // = "true"

// Solvan_ZA_sls.cfg, section "ConfiguracoesSolvanLicenseServer".
extern QString UsarSolvanLicenseServer; // = "true"
extern QString PortaDeComunicacaoDoSolvanLicenseServerPrincipal;
extern QString EnderecoIpDoSolvanLicenseServerPrincipal;
extern QString PortaDeComunicacaoDoSolvanLicenseServerRedundante;
extern QString EnderecoIpDoSolvanLicenseServerRedundante;

// abas.ini, section "Configuracoes_Abas": tokens "*" + lower-case exam word.
extern QString Abas_Ocultas;

// local.cfg, section "ConfiguracoesLocais" (this computer only).
extern QString AtualizacaoAutomaticas_de_Configuracoes; // = "true"
extern QString LembrarTamanhoDaJanela;                  // = "true"
extern QString Imprimir_com_modo_alternativo;           // = "true"
extern QString Ultimo_Servidor_de_Configuracoes_Valido;

// Values derived from the settings at every reading.
extern QString AlinhamentoDoTitulo;                       // "\ql" or "\qc" (start: "\qc")
extern QString AlinhamentoDoLaudo;                        // "\ql" or "\qj" (start: "\qj")
extern double Indice_de_Divisao_mm_ou_cm;                 // 1.0 for "cm", else 10.0
extern int Indice_de_Reinicializacao_de_Valores_mm_ou_cm; // 1 for "cm", else 10

// Whether a setting is on, by the sense of its key: exactly "true" for most,
// anything but exactly "false" for SolvanEmModoParalelo, TituloCentralizado,
// TextoJustificado and AtivarRodaDoMouseNosControlesNumericos, exactly "cm"
// for UnidadeAUsarNosFormularios. A text that is not one of the table's
// variables (an exam setting, say) is on only when exactly "true".
bool Ativa(const QString &configuracao);

// Reads every key of the main settings file's general, advanced,
// report-editor and Internet sections, then the update switch, the
// configuration-server settings and the hidden-tab list, each with its
// default, and recomputes the derived values. Stored proxy credentials are
// decrypted (the older key first); one that cannot be read is logged and left
// empty. With Usar_Servidor_Proxy "auto" the system's proxy is taken, with
// "false" the proxy host and port are emptied. The older central-configuration
// switch, when "true", switches AtualizacaoAutomaticas_de_Configuracoes on.
// Creates no file and never throws: a file that cannot be read gives the
// defaults, an unexpected failure is logged and the reading goes on.
// Whatever changed the settings, this reading is where the program takes
// them up: it clears both exams' flags of applied settings and tells
// AvisoDeConfiguracoesLidas, on which the exam forms apply them at once.
// Main thread only.
void Le_Configuracoes_do_Arquivo_INI();

// The derived values of the current settings (part of the reading).
void Recalcula_Valores_Derivados();

// What a measure typed under the forms' unit `unidade` is divided by to give
// centimetres: 1.0 for exactly "cm", 10.0 for anything else (millimetres).
double Indice_de_Divisao_da_Unidade(const QString &unidade);

// Writes Abas_Ocultas to abas.ini; a failure is logged ("Erro: ...") and
// goes no further.
void Grava_Abas_Ocultas();

// Saves the hidden-tab list, except in plug-in mode. No tab of this program
// is ever hidden by the list.
void Oculta_ou_Exibe_Abas(bool modoPlugin);
