/*
 * Parameter description record shared across the applet boundary.
 *
 * The applet hands its description tree to callers in this form, and the
 * host runtime describes the design's own parameters in the same form, so
 * the layout below is fixed byte for byte (64-bit, little-endian).
 */
#ifndef QORO_PARAMETER_INFO_NODE_H
#define QORO_PARAMETER_INFO_NODE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Node types. */
enum {
    /* The code in a node's type field tells a reader which member of the union u is valid. It is a
       different numbering from the FG_VALUE_TYPE codes of a get or set and must not be passed as
       one: 5 is a string here but a double there, and 6 the reverse. */
    PARAMETER_INFO_CATEGORY = 0,
    PARAMETER_INFO_UINT32 = 1,
    PARAMETER_INFO_ENUMERATION = 3,
    PARAMETER_INFO_STRING = 5,
    PARAMETER_INFO_DOUBLE = 6,
    PARAMETER_INFO_INT_ARRAY = 7,
    PARAMETER_INFO_DOUBLE_ARRAY = 8,
    PARAMETER_INFO_UINT64 = 9,
    PARAMETER_INFO_INT32 = 11,
    PARAMETER_INFO_INT64 = 12,
    PARAMETER_INFO_TYPE13_ARRAY = 13
};

/* Access bits. */
enum {
    /* These are bits to be combined and tested with a mask: a parameter both readable and writable
       has 1 | 2 = 3, so comparing access with a single constant would miss it. */
    PARAMETER_ACCESS_READ = 1,
    PARAMETER_ACCESS_WRITE = 2,
    PARAMETER_ACCESS_FLAG2 = 4
};

/* Declared ahead of the structure because the category fields point to nodes while the node itself
   contains the category fields. */
typedef struct ParameterInfoNode ParameterInfoNode;

/* children points to an array of node pointers, so the child nodes need not lie next to each other
   in memory. */
struct ParameterInfoCategoryFields {
    int32_t childCount;          /* 40 */
    int32_t reserved0;
    ParameterInfoNode** children; /* 48 */
    int32_t nextChildIndex;      /* 56 */
    int32_t reserved1;
    uint64_t reserved2[2];
};

/* Ten 4-byte fields, which fill the 40 bytes of the union exactly. */
struct ParameterInfoUInt32Fields {
    uint32_t minimum;   /* 40 */
    uint32_t maximum;   /* 44 */
    uint32_t increment; /* 48 */
    uint32_t reserved[7];
};

/* Same offsets as the unsigned form; only the reading differs. The bits 0xFFFFFFFF are 4294967295
   as a uint32_t limit and -1 here. */
struct ParameterInfoInt32Fields {
    int32_t minimum;   /* 40 */
    int32_t maximum;   /* 44 */
    int32_t increment; /* 48 */
    int32_t reserved[7];
};

/* The values have an array of their own, so an entry's value must be read from entryValues and not
   taken from its position. */
struct ParameterInfoEnumFields {
    int32_t entryCount;    /* 40 */
    int32_t reserved0;
    char** entryTexts;     /* 48 */
    int32_t* entryValues;  /* 56 */
    uint64_t reserved1;    /* 64 */
    char** entryNames;     /* 72 */
};

struct ParameterInfoStringFields {
    uint64_t reserved0;    /* 40 */
    char* value;           /* 48 */
    uint64_t reserved1[3];
};

/* With 8-byte limits the maximum moves to 48. Reading a double node through u32 would take the
   upper half of minimum, at 44, for the maximum. */
struct ParameterInfoDoubleFields {
    double minimum;   /* 40 */
    double maximum;   /* 48 */
    double increment; /* 56 */
    uint64_t reserved[2];
};

/* Offset 48 holds the element count, where the scalar 32-bit forms have their increment, so code
   must check the node's type before it reads that field. */
struct ParameterInfoIntArrayFields {
    int32_t minimum;      /* 40 */
    int32_t maximum;      /* 44 */
    int32_t elementCount; /* 48 */
    int32_t spare;        /* 52 */
    int32_t minimumCopy;  /* 56 */
    int32_t reserved[5];
};

struct ParameterInfoDoubleArrayFields {
    double minimum;       /* 40 */
    double maximum;       /* 48 */
    int32_t elementCount; /* 56 */
    /* Fills bytes 60 to 63, so that the double after it starts on an 8-byte boundary. */
    int32_t spare;        /* 60 */
    double minimumCopy;   /* 64 */
    uint64_t reserved;
};

struct ParameterInfoUInt64Fields {
    uint64_t minimum;   /* 40 */
    uint64_t maximum;   /* 48 */
    uint64_t increment; /* 56 */
    uint64_t reserved[2];
};

struct ParameterInfoInt64Fields {
    int64_t minimum;   /* 40 */
    int64_t maximum;   /* 48 */
    int64_t increment; /* 56 */
    int64_t reserved[2];
};

struct ParameterInfoNode {
    int32_t type;        /* 0 */
    int32_t index;       /* 4 */
    char* text;          /* 8 */
    char* name;          /* 16 */
    int32_t access;      /* 24 */
    int32_t attribute;   /* 28 */
    int32_t listed;      /* 32 */
    int32_t id;          /* 36 */
    /* Only the member that type selects has meaning. Each structure is 40 bytes long; one that
       grew would push olderRoot and all fields after it to other offsets. */
    union {              /* 40, 40 bytes */
        struct ParameterInfoCategoryFields category;
        struct ParameterInfoUInt32Fields u32;
        struct ParameterInfoInt32Fields i32;
        struct ParameterInfoEnumFields enumeration;
        struct ParameterInfoStringFields string;
        struct ParameterInfoDoubleFields dbl;
        struct ParameterInfoIntArrayFields intArray;
        struct ParameterInfoDoubleArrayFields doubleArray;
        struct ParameterInfoUInt64Fields u64;
        struct ParameterInfoInt64Fields i64;
    } u;
    /* With roots A, B and C made in that order, C.olderRoot is B, B.olderRoot is A and A.olderRoot
       is null. */
    ParameterInfoNode* olderRoot; /* 80 */
    ParameterInfoNode* newerRoot; /* 88 */
    int32_t depth;       /* 96 */
    int32_t reserved0;
    /* A text, not a link: the node holds no pointer to its parent, so code that needs the parent
       node must keep it while descending. */
    char* parentText;    /* 104 */
    char* unit;          /* 112 */
    int32_t tree;        /* 120 */
    int32_t reserved1;   /* 124 */
};

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
/* These checks are compiled in C++ only; a C source that includes the header gets the same layout
   without them. */
static_assert(sizeof(ParameterInfoNode) == 128, "ParameterInfoNode is 128 bytes");
static_assert(offsetof(ParameterInfoNode, type) == 0, "type");
static_assert(offsetof(ParameterInfoNode, index) == 4, "index");
static_assert(offsetof(ParameterInfoNode, text) == 8, "text");
static_assert(offsetof(ParameterInfoNode, name) == 16, "name");
static_assert(offsetof(ParameterInfoNode, access) == 24, "access");
static_assert(offsetof(ParameterInfoNode, attribute) == 28, "attribute");
static_assert(offsetof(ParameterInfoNode, listed) == 32, "listed");
static_assert(offsetof(ParameterInfoNode, id) == 36, "id");
static_assert(offsetof(ParameterInfoNode, u) == 40, "type-specific fields");
/* Offsets count from the start of the node, not of the union: children lies 8 bytes into its
   structure, and 40 + 8 = 48. */
static_assert(offsetof(ParameterInfoNode, u.category.childCount) == 40, "childCount");
static_assert(offsetof(ParameterInfoNode, u.category.children) == 48, "children");
static_assert(offsetof(ParameterInfoNode, u.category.nextChildIndex) == 56, "nextChildIndex");
static_assert(offsetof(ParameterInfoNode, u.u32.maximum) == 44, "uint32 maximum");
static_assert(offsetof(ParameterInfoNode, u.u32.increment) == 48, "uint32 increment");
static_assert(offsetof(ParameterInfoNode, u.enumeration.entryTexts) == 48, "entryTexts");
static_assert(offsetof(ParameterInfoNode, u.enumeration.entryValues) == 56, "entryValues");
static_assert(offsetof(ParameterInfoNode, u.enumeration.entryNames) == 72, "entryNames");
static_assert(offsetof(ParameterInfoNode, u.string.value) == 48, "string value");
static_assert(offsetof(ParameterInfoNode, u.dbl.increment) == 56, "double increment");
static_assert(offsetof(ParameterInfoNode, u.intArray.elementCount) == 48, "int array count");
static_assert(offsetof(ParameterInfoNode, u.intArray.minimumCopy) == 56, "int array minimum copy");
static_assert(offsetof(ParameterInfoNode, u.doubleArray.elementCount) == 56, "double array count");
static_assert(offsetof(ParameterInfoNode, u.doubleArray.minimumCopy) == 64, "double array minimum copy");
static_assert(offsetof(ParameterInfoNode, u.u64.increment) == 56, "uint64 increment");
/* Also guards the size of the union: it starts at 40 and takes 40 bytes, which gives 80. */
static_assert(offsetof(ParameterInfoNode, olderRoot) == 80, "olderRoot");
static_assert(offsetof(ParameterInfoNode, newerRoot) == 88, "newerRoot");
static_assert(offsetof(ParameterInfoNode, depth) == 96, "depth");
static_assert(offsetof(ParameterInfoNode, parentText) == 104, "parentText");
static_assert(offsetof(ParameterInfoNode, unit) == 112, "unit");
static_assert(offsetof(ParameterInfoNode, tree) == 120, "tree");
#endif

#endif
