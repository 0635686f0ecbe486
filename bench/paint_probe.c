/* Loaded into a Qt program with LD_PRELOAD by whole_program.sh: notes the
 * wall-clock time at which the program first sends a picture to the X
 * server, its first paint on screen, into the file PAINT_PROBE_FILE, and
 * then ends the program, so that nothing else runs while a start is timed.
 * A picture reaches the window either straight from shared memory or, after
 * its pixels were sent to a pixmap of the server, by a copy from there. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/time.h>
#include <unistd.h>

typedef struct {
    unsigned int sequence;
} cookie_t;

static int noted = 0;

/* The real function from its library: Qt's X11 plugin and the libraries it
 * needs are loaded privately, out of reach of RTLD_NEXT. */
static void* real_function(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY);
    void* f = handle ? dlsym(handle, name) : NULL;
    if (!f)
        abort();
    return f;
}

static void note_first_paint(void) {
    if (noted)
        return;
    noted = 1;
    struct timeval now;
    gettimeofday(&now, NULL);
    const char* path = getenv("PAINT_PROBE_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out) {
        fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_usec * 1000LL);
        fclose(out);
    }
    _exit(0);
}

cookie_t xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                           uint16_t total_height, uint16_t src_x, uint16_t src_y,
                           uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                           uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                           uint32_t offset) {
    typedef cookie_t (*real_t)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t,
                               uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t,
                               uint32_t, uint32_t);
    static real_t real = NULL;
    if (!real)
        real = (real_t)real_function("libxcb-shm.so.0", "xcb_shm_put_image");
    cookie_t cookie = real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width,
                           src_height, dst_x, dst_y, depth, format, send_event, shmseg, offset);
    note_first_paint();
    return cookie;
}

cookie_t xcb_copy_area(void* c, uint32_t src, uint32_t dst, uint32_t gc, int16_t src_x,
                       int16_t src_y, int16_t dst_x, int16_t dst_y, uint16_t width,
                       uint16_t height) {
    typedef cookie_t (*real_t)(void*, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t,
                               int16_t, uint16_t, uint16_t);
    static real_t real = NULL;
    if (!real)
        real = (real_t)real_function("libxcb.so.1", "xcb_copy_area");
    cookie_t cookie = real(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
    note_first_paint();
    return cookie;
}
