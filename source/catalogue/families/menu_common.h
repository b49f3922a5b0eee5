// Menu lines every family shares: page headers, paging lines and the
// bench's internal commands.
#pragma once

#define CABECERA_KORVA "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n"
#define CABECERA_TOVI "TOVI V6.08 - %-15.15s    Página %d/%d  Imp: %s\n"
#define PAGINA_UNICA "Probador de Controladores Fiscales\n"
#define PAGINA_PRIMERA "Probador de Controladores Fiscales  PGDWN - Sig\n"
#define PAGINA_MEDIA "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n"
#define PAGINA_ULTIMA "Probador de Controladores Fiscales  PGUP - Prev\n"

// The internal commands every model has; "/", "U" and "##" only exist for
// the models that handle them.
#define INTERNOS                                                                   \
    "\n", "* Comandos Internos\n", " # - Set de comandos del impresor\n",          \
        " $ - Repite último comando\n", " R - Programar Secuencia\n",               \
        " S - Fin/Ejecución Secuencia\n", " T - Enviar ACK\n",                       \
        " ! - Baja Controlador Fiscal\n"
#define INTERNO_VELOCIDAD " / - Cambio de Velocidad\n"
#define INTERNO_PROTOCOLO " U - Protocolo Nuevo\n"
#define INTERNO_IVAS " ## - Detalle de IVAs del último documento\n"
