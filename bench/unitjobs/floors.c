/* The floors the whole-unit jobs are measured beside, each a process of its
 * own:
 *   bench_floors read SET      reads every Paradox table (*.DB) of SET with
 *                              a plain sequential reader: the block chain
 *                              through one 1 MB window, every field of every
 *                              record decoded (numbers, dates, texts widened
 *                              to 16-bit characters); prints the records and
 *                              a checksum of the values.
 *   bench_floors write SRC DST writes the bytes of every file of SRC into a
 *                              file of the same name in DST (created), one
 *                              fsync a file.
 *   bench_floors xml FILE DST  parses FILE with libxml2's streaming reader
 *                              and writes the same elements, attributes
 *                              and texts through its text writer into DST
 *                              (one fsync).
 */
#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>

/* An enum because C wants a constant expression for the array bound in struct Window. */
enum { kWindow = 1 << 20 };

/* Little-endian, unlike the field values: the bytes 34 12 give 0x1234. Header and block numbers
   use this order, record fields go through BigEndian. */
static unsigned U16(const unsigned char* p) { return (unsigned)p[0] | ((unsigned)p[1] << 8); }

/* The 1 MB window over a file: the bytes [at, at + len) inside it. */
struct Window {
    int fd;
    off_t start;
    ssize_t length;
    unsigned char bytes[kWindow];
};

/* Answers a pointer to len bytes at file offset at, reading only when they are not all in the
   window. A reload starts the window at that offset, so 4096-byte blocks lying in sequence cost
   one pread per 256 blocks. The pointer holds until the next reload overwrites the buffer; NULL
   means the file ends too early or the read failed. */
static const unsigned char* InWindow(struct Window* w, off_t at, size_t len)
{
    if (at < w->start || at + (off_t)len > w->start + w->length) {
        w->start = at;
        w->length = pread(w->fd, w->bytes, kWindow, at);
        if (w->length < (ssize_t)len)
            return NULL;
    }
    return w->bytes + (at - w->start);
}

/* Totals over all tables of the set. ReadSet prints them, so the decoding has a visible result and
   cannot be optimised away. */
struct Sum {
    double numbers;
    int64_t integers;
    uint64_t characters;
    int64_t records;
};

static uint64_t BigEndian(const unsigned char* p, int n)
{
    uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

static void DecodeField(unsigned char type, int size, const unsigned char* p, struct Sum* s)
{
    /* Large enough for any alpha field, as a size is one byte and so at most 255. */
    static uint16_t text[256];
    switch (type) {
    case 0x01: /* alpha: up to its first NUL, widened */
        for (int i = 0; i < size && p[i]; ++i) {
            text[i] = p[i];
            s->characters += text[i];
        }
        break;
    case 0x05:
    case 0x06:
    case 0x15: { /* number, currency, timestamp: a double with its sign bit flipped */
        uint64_t v = BigEndian(p, 8);
        /* All bytes zero mark a blank field, which adds nothing. The test must come before the
           decoding, since ~0 would turn a blank into a NaN and spoil the whole sum. */
        if (v == 0)
            break;
        /* Undoes the encoding that makes the bytes sort like the numbers. 1.0 is stored as
           BFF0000000000000 and clearing the top bit gives 3FF0000000000000; -1.0 is stored as
           400FFFFFFFFFFFFF and inverting all bits gives BFF0000000000000. */
        v = (v & 0x8000000000000000ull) ? (v & 0x7FFFFFFFFFFFFFFFull) : ~v;
        double d;
        memcpy(&d, &v, sizeof d);
        s->numbers += d;
        break;
    }
    case 0x02:
    case 0x04:
    case 0x14:
    case 0x16: { /* date, long, time, autoincrement */
        /* The sign bit is stored flipped: 80000005 becomes 5 and 7FFFFFFF becomes -1. A stored
           zero is a blank, not a number. */
        const uint32_t v = (uint32_t)BigEndian(p, 4);
        if (v)
            s->integers += (int32_t)(v ^ 0x80000000u);
        break;
    }
    case 0x03: { /* short */
        /* The same scheme in two bytes: 8005 becomes 5, 7FFF becomes -1. The cast to int16_t
           restores the sign before the value is added. */
        const uint16_t v = (uint16_t)BigEndian(p, 2);
        if (v)
            s->integers += (int16_t)(v ^ 0x8000u);
        break;
    }
    case 0x09: /* logical */
        /* Zero is a blank; otherwise the lowest bit is the value, so 81 adds 1 and 80 adds
           nothing. */
        if (p[0])
            s->integers += p[0] & 1;
        break;
    default: /* memos, blobs, BCD, bytes: their bytes only */
        for (int i = 0; i < size; ++i)
            s->characters += p[i];
    }
}

/* Adds one table to s by following its chain of blocks. Answers -1 if the file cannot be opened or
   its header is not usable, and 0 otherwise. */
static int ReadTable(const char* path, struct Window* w, struct Sum* s)
{
    w->fd = open(path, O_RDONLY);
    if (w->fd < 0)
        return -1;
    /* The window is reused from table to table. Emptying it forces a fresh read; otherwise the
       header of the previous file would be served again. */
    w->start = 0;
    w->length = 0;
    const unsigned char* h = InWindow(w, 0, 0x78);
    if (!h) {
        close(w->fd);
        return -1;
    }
    /* The header values are copied out at once, because the next InWindow call may move the window
       and overwrite what h points to. */
    const unsigned recordSize = U16(h), headerSize = U16(h + 2), fileType = h[4];
    /* At most 255 x 1024 = 261,120 bytes, so a whole block fits into the window. */
    const size_t blockSize = (size_t)h[5] * 1024;
    const unsigned fields = U16(h + 0x21), version = h[0x39];
    unsigned first = U16(h + 0x0E);
    /* Decides where the field list starts: these file types have a longer header from version 5
       on, with the list at 0x78 and not at 0x58. */
    const int dataHeader = version >= 5 && (fileType == 0 || fileType == 2 || fileType == 3 || fileType == 5);
    unsigned char types[256], sizes[256];
    const unsigned char* info = InWindow(w, dataHeader ? 0x78 : 0x58, 2 * fields);
    if (!info || fields > 255 || recordSize == 0) {
        close(w->fd);
        return -1;
    }
    /* Types and sizes are copied because loading the blocks below overwrites the bytes behind
       info. */
    for (unsigned i = 0; i < fields; ++i) {
        types[i] = info[2 * i];
        sizes[i] = info[2 * i + 1];
    }
    for (unsigned b = first; b != 0;) {
        /* Blocks are numbered from 1, and 0 ends the chain. With a header of 2048 bytes and blocks
           of 4096, block 3 starts at 2048 + 2 x 4096 = 10,240. */
        const off_t at = (off_t)headerSize + (off_t)(b - 1) * (off_t)blockSize;
        const unsigned char* block = InWindow(w, at, blockSize);
        if (!block)
            break;
        const int added = (int16_t)U16(block + 4);
        /* The block stores the offset of its last record, not a count. With 40-byte records, 80
           means 80 / 40 + 1 = 3 records, 0 means one, and a negative value means an empty block. */
        const int count = added < 0 ? 0 : added / (int)recordSize + 1;
        for (int r = 0; r < count; ++r) {
            const unsigned char* rec = block + 6 + (size_t)r * recordSize;
            /* off grows by the size of the field just decoded, so it must be advanced before f. */
            for (unsigned f = 0, off = 0; f < fields; off += sizes[f], ++f)
                DecodeField(types[f], sizes[f], rec + off, s);
            ++s->records;
        }
        /* The first two bytes of a block name the next one, so the chain order is followed, not
           the order in the file. */
        b = U16(block);
    }
    close(w->fd);
    return 0;
}

static int EndsWith(const char* name, const char* suffix)
{
    const size_t n = strlen(name), k = strlen(suffix);
    /* Ignores case, so "les.db" matches ".DB" too; a name shorter than the suffix does not match. */
    return n >= k && strcasecmp(name + n - k, suffix) == 0;
}

static int ReadSet(const char* dir)
{
    /* On the heap because the structure holds the whole 1 MB buffer. */
    struct Window* w = malloc(sizeof *w);
    struct Sum s = {0, 0, 0, 0};
    DIR* d = opendir(dir);
    if (!d || !w)
        return 1;
    char path[4096];
    for (struct dirent* e; (e = readdir(d));) {
        if (!EndsWith(e->d_name, ".DB"))
            continue;
        snprintf(path, sizeof path, "%s/%s", dir, e->d_name);
        /* A file that does not read as a table is reported, and the walk goes on with the next
           one. */
        if (ReadTable(path, w, &s) != 0)
            fprintf(stderr, "bench_floors: %s is no table\n", path);
    }
    closedir(d);
    printf("records\t%lld\nchecksum\t%.6g %lld %llu\n", (long long)s.records, s.numbers, (long long)s.integers,
           (unsigned long long)s.characters);
    free(w);
    return 0;
}

static int WriteSet(const char* from, const char* to)
{
    DIR* d = opendir(from);
    if (!d)
        return 1;
    mkdir(to, 0755);
    char src[4096], dst[4096];
    for (struct dirent* e; (e = readdir(d));) {
        snprintf(src, sizeof src, "%s/%s", from, e->d_name);
        struct stat st;
        /* Leaves out the entries "." and "..", as well as subdirectories. */
        if (stat(src, &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        /* One byte extra, so an empty file does not ask for zero bytes. */
        char* bytes = malloc((size_t)st.st_size + 1);
        const int in = open(src, O_RDONLY);
        const ssize_t got = in >= 0 ? read(in, bytes, (size_t)st.st_size) : -1;
        if (in >= 0)
            close(in);
        snprintf(dst, sizeof dst, "%s/%s", to, e->d_name);
        const int out = open(dst, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        /* A short write counts as a failure, and the first failure ends the whole run with 1. The
           fsync makes the floor include getting the data to the disk. */
        if (got < 0 || out < 0 || write(out, bytes, (size_t)got) != got || fsync(out) != 0) {
            fprintf(stderr, "bench_floors: %s not written\n", dst);
            return 1;
        }
        close(out);
        free(bytes);
    }
    closedir(d);
    return 0;
}

static int CopyXml(const char* from, const char* to)
{
    xmlTextReaderPtr in = xmlReaderForFile(from, NULL, 0);
    xmlTextWriterPtr out = xmlNewTextWriterFilename(to, 0);
    if (!in || !out)
        return 1;
    xmlTextWriterStartDocument(out, "1.0", "UTF-8", NULL);
    int r;
    while ((r = xmlTextReaderRead(in)) == 1) {
        switch (xmlTextReaderNodeType(in)) {
        case XML_READER_TYPE_ELEMENT: {
            /* Must be asked before the attributes are visited, because the reader then stands on
               an attribute and no longer on the element. */
            const int empty = xmlTextReaderIsEmptyElement(in);
            xmlTextWriterStartElement(out, xmlTextReaderConstName(in));
            while (xmlTextReaderMoveToNextAttribute(in) == 1)
                xmlTextWriterWriteAttribute(out, xmlTextReaderConstName(in), xmlTextReaderConstValue(in));
            /* The reader reports no end node for an element written as <a/>, so it is closed here;
               the others are closed at their end node. */
            if (empty)
                xmlTextWriterEndElement(out);
            break;
        }
        case XML_READER_TYPE_END_ELEMENT:
            xmlTextWriterEndElement(out);
            break;
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
            xmlTextWriterWriteString(out, xmlTextReaderConstValue(in));
            break;
        default:
            break;
        }
    }
    xmlTextWriterEndDocument(out);
    /* Freeing the writer flushes its buffer and closes the file. Only after that does the fsync
       below cover the complete output. */
    xmlFreeTextWriter(out);
    xmlFreeTextReader(in);
    const int fd = open(to, O_WRONLY);
    const int synced = fd >= 0 && fsync(fd) == 0;
    if (fd >= 0)
        close(fd);
    /* The reader ends with 0 at the end of the document and a negative value on a parse error, so
       a broken input fails even if its beginning was copied. */
    return r == 0 && synced ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 4 && strcmp(argv[1], "xml") == 0)
        return CopyXml(argv[2], argv[3]);
    if (argc == 3 && strcmp(argv[1], "read") == 0)
        return ReadSet(argv[2]);
    if (argc == 4 && strcmp(argv[1], "write") == 0)
        return WriteSet(argv[2], argv[3]);
    fprintf(stderr, "usage: bench_floors read SET | bench_floors write SRC DST | bench_floors xml FILE DST\n");
    return 2;
}
