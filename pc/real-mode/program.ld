/* A DOS executable with no relocations. docs/memory-model.md has the picture.
 *
 * A near object's address is its offset in the near segment. A far block's address is FarBias
 * plus its offset in the load image, so its segment is the load segment plus address / 16: the
 * bias, 1 MB, drops out of the 16-bit sum. */

ENTRY(Start)

FarBias = 0x100000;
StackSize = 2048;
HeaderSize = 32;

SECTIONS {
  .header 0x80000 : AT(0) {
    BYTE(0x4D) BYTE(0x5A)                /* "MZ" */
    SHORT(FileSize % 512)                /* bytes in the last page */
    SHORT((FileSize + 511) / 512)        /* pages */
    SHORT(0)                             /* relocations */
    SHORT(HeaderSize / 16)
    SHORT(ExtraParagraphs)               /* the least memory behind the image, */
    SHORT(ExtraParagraphs)               /* and the most */
    SHORT(NearParagraph) SHORT(StackTop) /* SS:SP */
    SHORT(0)                             /* checksum */
    SHORT(Start) SHORT(NearParagraph)    /* CS:IP */
    SHORT(28)                            /* where relocations would stand */
    SHORT(0)                             /* overlay number */
    LONG(0)
  }

  .far_stored FarBias : AT(HeaderSize) { *(.far.stored) . = ALIGN(16); }

  .near 0 : AT(HeaderSize + SIZEOF(.far_stored)) {
    KEEP(*(.start)) /* first, so that no object lies at the null pointer */
    *(.text .text.*)
    *(.rodata .rodata.*)
    *(.data .data.*)
  }

  .zeroed ALIGN(SIZEOF(.near), 16) (NOLOAD) : {
    ZeroedStart = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(16);
    ZeroedEnd = .;
    . += StackSize;
    StackTop = .;
  }

  .far_uninitialised FarBias + SIZEOF(.far_stored) + StackTop (NOLOAD) : {
    *(.far.uninitialised)
    . = ALIGN(16);
  }

  .constructors : { KEEP(*(.init_array* .ctors*)) }

  /DISCARD/ : { *(.comment .note* .eh_frame*) }
}

NearParagraph = SIZEOF(.far_stored) / 16;
FileSize = HeaderSize + SIZEOF(.far_stored) + SIZEOF(.near);
ImageParagraphs = NearParagraph + (ABSOLUTE(StackTop) + SIZEOF(.far_uninitialised)) / 16;
ExtraParagraphs = ImageParagraphs - (FileSize - HeaderSize) / 16;

ASSERT(StackTop < 0x10000, "code, near data and stack must fit one segment")
ASSERT(SIZEOF(.constructors) == 0, "nothing runs global constructors")
