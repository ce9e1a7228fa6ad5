/* The library routines that the compiler calls on its own: EAX, EDX and ECX in, EAX out. */

#include "pc/real-mode/macros.inc"

        ROUTINE memmove
        .globl  memcpy
memcpy: pushw   %si
        pushw   %di
        movw    %ax, %di
        movw    %dx, %si
        cmpw    %si, %di
        ja      2f
        movw    %cx, %dx
        shrw    $2, %cx
        rep movsl
        movw    %dx, %cx
        andw    $3, %cx
        rep movsb
1:      popw    %di
        popw    %si
        retl
2:      addw    %cx, %si                /* the destination lies higher: from the last byte down */
        addw    %cx, %di
        decw    %si
        decw    %di
        std
        rep movsb
        cld
        jmp     1b

        ROUTINE memset
        pushw   %di
        movw    %ax, %di
        xchgl   %eax, %edx
        rep stosb
        movl    %edx, %eax
        popw    %di
        retl

        ROUTINE strlen
        pushw   %di
        movw    %ax, %di
        xorl    %eax, %eax
        movw    $-1, %cx
        repne scasb
        movw    $-2, %ax
        subw    %cx, %ax
        popw    %di
        retl
