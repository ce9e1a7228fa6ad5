/* Shows the probe each call of a service, then lets the call go on unchanged. */

#include "pc/real-mode/macros.inc"

        VARIABLE Busy, 1                /* set while the calls are the probe's own */
        VARIABLE Caller, 6              /* AX, BX, ES */

        .macro  HOOK name
        VARIABLE Previous\name, 4
        ROUTINE \name\()Hook
        cmpb    $0, %cs:Busy
        jne     1f
        movb    $1, %cs:Busy
        movw    %ax, %cs:Caller
        movw    %bx, %cs:Caller + 2
        movw    %es, %cs:Caller + 4
        ENTER_PRIVATE_STACK Probe\name, 2048
        calll   On\name
        LEAVE_PRIVATE_STACK Probe\name
        movb    $0, %cs:Busy
1:      ljmpw   *%cs:Previous\name
        .endm

        HOOK    Video
        HOOK    Keys
        HOOK    Dos
