/* Every way into the program: its start, and the interrupts that it handles.
 *
 * Compiled code needs DS = ES = SS = CS, a clear direction flag and a zero upper half of ESP. Its
 * calls push 32 bits, and it takes its first arguments in EAX, EDX and ECX. */

#include "pc/real-mode/macros.inc"

        .section .start, "ax"
        .globl  Start
Start:  movw    %ds, %dx                /* DOS passes the program prefix in DS */
        NEAR_SEGMENTS
        movzwl  %sp, %esp
        movw    $ZeroedStart, %di
        movw    $ZeroedEnd, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        movw    %dx, PrefixSegment
        calll   RunProgram

        VARIABLE PrefixSegment, 2


        ROUTINE TickStub
        ENTER_PRIVATE_STACK Tick, 256
        calll   DispatchTick
        LEAVE_PRIVATE_STACK Tick
        iretw


/* The handler lets the timer in, so its stack also has to carry whatever hangs on that. */
        ROUTINE KeyboardStub
        ENTER_PRIVATE_STACK Keyboard, 1024
        calll   DispatchKeyboard
        cli
        testb   %al, %al
        LEAVE_PRIVATE_STACK Keyboard
        jz      1f
        int     $0xEF                   /* may be entered again, so not on the private stack */
1:      iretw


/* An interrupt return tells DOS to go on with the program. */
        ROUTINE BreakStub
        iretw


        .macro  ABANDON_STACK
        movw    %cs, %bx
        movw    %bx, %ss
        movl    $StackTop, %esp
        sti
        .endm

/* DOS passes the code in DI. Bit 7 of AH is clear for a disk error; where it is set, bit 15 of
 * the attribute word in the driver header at BP:SI tells a character device from a bad FAT. */
        ROUTINE CriticalErrorStub
        movw    %bp, %ds
        andb    5(%si), %ah
        movzbl  %ah, %edx
        shrb    $7, %dl
        NEAR_SEGMENTS
        movzwl  %di, %eax
        movw    DosCallStack, %bx
        movl    SERVICE_FRAME_SIZE(%bx), %ecx   /* where CallDos would have returned to */
        ABANDON_STACK
        calll   DispatchCriticalError


        ROUTINE FaultStub
        NEAR_SEGMENTS
        popl    %eax                    /* CS:IP, laid out as a far::Address */
        ABANDON_STACK
        calll   DispatchFault
