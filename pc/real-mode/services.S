/* Every way out of the program: void CallXxx(Registers&) loads the block, raises the interrupt
 * and stores what comes back. It trusts the service with no register. */

#include "pc/real-mode/macros.inc"

/* The layout of Registers, in services.h. */
        .struct 0
RegAx:  .skip   2
RegBx:  .skip   2
RegCx:  .skip   2
RegDx:  .skip   2
RegSi:  .skip   2
RegBp:  .skip   2
RegDi:  .skip   2
RegDs:  .skip   2
RegEs:  .skip   2
RegFlags:

        .macro  LOAD_REGISTERS
        pushal
        pushw   %ax
        movw    %ax, %bp
        movw    RegAx(%bp), %ax
        movw    RegBx(%bp), %bx
        movw    RegCx(%bp), %cx
        movw    RegDx(%bp), %dx
        movw    RegSi(%bp), %si
        movw    RegDi(%bp), %di
        movw    RegDs(%bp), %ds
        movw    RegEs(%bp), %es
        movw    RegBp(%bp), %bp
        .endm

        .macro  SERVICE name, number
        ROUTINE \name
        LOAD_REGISTERS
        int     $\number
        jmp     StoreRegisters
        .endm

        SERVICE CallVideo, 0x10
        SERVICE CallKeyboard, 0x16
        SERVICE CallNetwork, 0x2A

/* DOS 2 comes back from a child without even SS:SP. DOS is never entered twice, so one place to
 * keep them will do. */
        ROUTINE CallDos
        LOAD_REGISTERS
        movw    %sp, %cs:DosCallStack
        movw    %ss, %cs:DosCallStack + 2
        int     $0x21
        lssw    %cs:DosCallStack, %sp
        jmp     StoreRegisters

        VARIABLE DosCallStack, 4

        ROUTINE StoreRegisters
        pushw   %bp
        movw    %sp, %bp
        movw    2(%bp), %bp
        popw    RegBp(%bp)
        movw    %ax, RegAx(%bp)
        movw    %bx, RegBx(%bp)
        movw    %cx, RegCx(%bp)
        movw    %dx, RegDx(%bp)
        movw    %si, RegSi(%bp)
        movw    %di, RegDi(%bp)
        movw    %ds, RegDs(%bp)
        movw    %es, RegEs(%bp)
        pushfw
        popw    RegFlags(%bp)
        NEAR_SEGMENTS
        movzwl  %sp, %esp
        popw    %ax
        popal
        retl

/* Interrupt 20h wants CS at the program prefix, whose first instruction is that interrupt. */
        ROUTINE JumpToPrefix
        pushw   PrefixSegment
        pushw   $0
        lretw
