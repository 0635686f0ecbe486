/* A weston module for the Wayland checks: the hand of a player at a
 * headless compositor, which has no input devices of its own. It gives the
 * compositor a seat with a pointer and a keyboard and takes commands, one a
 * line, from the FIFO named by TAVIK_HAND_FIFO; each command's answer goes
 * to the file named by TAVIK_HAND_REPLIES, ending with a line "done".
 *
 *   move X Y           the pointer to X, Y on the screen
 *   press BUTTON       a pointer button (272 left, 273 right) pressed and
 *   release BUTTON     released where the pointer is
 *   key CODE           a key (an evdev code) pressed and released
 *   close              every window asked to close, as its close button does
 *   focus TITLE        the keyboard to the window of that title, as some
 *                      compositors give it to a window clicked on
 *   windows            one line per window, top of the stack first: its
 *                      title, the title of its parent window ("-" when it
 *                      has none), its frame's place and size on the screen,
 *                      and "focused" when it has the keyboard
 *
 * Built and run against weston 10, 14 and 16: after weston 10 the desktop
 * part moved into libweston itself (<libweston/desktop.h>), since weston 12
 * places on the screen are weston_coord_global values, and since weston 16
 * each input is an event structure that libweston's own functions fill in. */

#include <libweston/libweston.h>
#include <libweston/version.h>
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* The input entry points of libweston that its backends use; its installed
 * headers do not declare them. */
#if WESTON_VERSION_MAJOR >= 16
void notify_motion(const struct weston_pointer_motion_event* event);
void notify_button(const struct weston_pointer_button_event* event);
void notify_key(const struct weston_key_event* event);
#else
#if WESTON_VERSION_MAJOR >= 12
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time,
                            struct weston_coord_global pos);
#else
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
#endif
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
#endif
void notify_pointer_frame(struct weston_seat* seat);
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
void weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);

/* What the clients said of their windows: a title and a parent for each
 * xdg_toplevel, by client and object id, read from the protocol. */
struct toplevel {
    struct wl_client* client;
    uint32_t id;
    uint32_t parent;
    char title[128];
};

enum { max_toplevels = 64 };

struct hand {
    struct weston_compositor* compositor;
    struct weston_seat seat;
    double x, y;
    int commands;
    char line[256];
    size_t length;
    struct toplevel toplevels[max_toplevels];
    int toplevel_count;
};

static struct toplevel* toplevel_of(struct hand* hand, struct wl_client* client, uint32_t id) {
    for (int i = 0; i < hand->toplevel_count; ++i)
        if (hand->toplevels[i].client == client && hand->toplevels[i].id == id)
            return &hand->toplevels[i];
    if (hand->toplevel_count == max_toplevels)
        return NULL;
    struct toplevel* added = &hand->toplevels[hand->toplevel_count++];
    memset(added, 0, sizeof *added);
    added->client = client;
    added->id = id;
    return added;
}

static void watch_protocol(void* data, enum wl_protocol_logger_type direction,
                           const struct wl_protocol_logger_message* message) {
    struct hand* hand = data;
    if (direction != WL_PROTOCOL_LOGGER_REQUEST ||
        strcmp(wl_resource_get_class(message->resource), "xdg_toplevel") != 0)
        return;
    struct wl_client* client = wl_resource_get_client(message->resource);
    struct toplevel* toplevel = toplevel_of(hand, client, wl_resource_get_id(message->resource));
    if (!toplevel)
        return;
    if (strcmp(message->message->name, "set_title") == 0 && message->arguments[0].s) {
        snprintf(toplevel->title, sizeof toplevel->title, "%s", message->arguments[0].s);
    } else if (strcmp(message->message->name, "set_parent") == 0) {
        struct wl_resource* parent = (struct wl_resource*)message->arguments[0].o;
        toplevel->parent = parent ? wl_resource_get_id(parent) : 0;
    }
}

static const char* parent_title(struct hand* hand, const char* title) {
    for (int i = 0; i < hand->toplevel_count; ++i) {
        const struct toplevel* child = &hand->toplevels[i];
        if (strcmp(child->title, title) != 0 || child->parent == 0)
            continue;
        for (int j = 0; j < hand->toplevel_count; ++j)
            if (hand->toplevels[j].client == child->client &&
                hand->toplevels[j].id == child->parent)
                return hand->toplevels[j].title;
    }
    return "-";
}

/* The pointer to a place on the screen. */
static void move_pointer(struct weston_seat* seat, struct timespec* time, double x, double y) {
#if WESTON_VERSION_MAJOR >= 16
    const struct weston_coord_global place = {.c = weston_coord(x, y)};
    struct weston_pointer_motion_event motion;
    weston_pointer_motion_event_init(&motion, time, seat, WESTON_POINTER_MOTION_ABS, &place, NULL,
                                     NULL);
    notify_motion(&motion);
#elif WESTON_VERSION_MAJOR >= 12
    const struct weston_coord_global place = {.c = weston_coord(x, y)};
    notify_motion_absolute(seat, time, place);
#else
    notify_motion_absolute(seat, time, x, y);
#endif
    notify_pointer_frame(seat);
}

/* A pointer button pressed or released where the pointer is. */
static void push_button(struct weston_seat* seat, struct timespec* time, int button,
                        enum wl_pointer_button_state state) {
#if WESTON_VERSION_MAJOR >= 16
    struct weston_pointer_button_event event;
    weston_pointer_button_event_init(&event, time, seat, (uint32_t)button, state);
    notify_button(&event);
#else
    notify_button(seat, time, button, state);
#endif
    notify_pointer_frame(seat);
}

/* A key pressed or released. */
static void push_key(struct weston_seat* seat, struct timespec* time, int key,
                     enum wl_keyboard_key_state state) {
#if WESTON_VERSION_MAJOR >= 16
    struct weston_key_event event;
    weston_key_event_init(&event, time, seat, (uint32_t)key, state, STATE_UPDATE_AUTOMATIC);
    notify_key(&event);
#else
    notify_key(seat, time, (uint32_t)key, state, STATE_UPDATE_AUTOMATIC);
#endif
}

/* Where a view's top left corner is on the screen. */
static void view_corner(struct weston_view* view, int* x, int* y) {
#if WESTON_VERSION_MAJOR >= 12
    const struct weston_coord_global corner = weston_view_get_pos_offset_global(view);
    *x = (int)corner.c.x;
    *y = (int)corner.c.y;
#else
    *x = (int)view->geometry.x;
    *y = (int)view->geometry.y;
#endif
}

static void now(struct timespec* time) {
    clock_gettime(CLOCK_MONOTONIC, time);
}

static void close_windows(struct hand* hand) {
    struct weston_view* view;
    wl_list_for_each(view, &hand->compositor->view_list, link) {
        if (weston_surface_is_desktop_surface(view->surface))
            weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
    }
}

static void focus_window(struct hand* hand, const char* title) {
    struct weston_view* view;
    wl_list_for_each(view, &hand->compositor->view_list, link) {
        if (!weston_surface_is_desktop_surface(view->surface))
            continue;
        const char* shown =
            weston_desktop_surface_get_title(weston_surface_get_desktop_surface(view->surface));
        if (shown && strcmp(shown, title) == 0) {
            weston_seat_set_keyboard_focus(&hand->seat, view->surface);
            return;
        }
    }
}

static void list_windows(struct hand* hand, FILE* replies) {
    struct weston_keyboard* keyboard = weston_seat_get_keyboard(&hand->seat);
    struct weston_view* view;
    wl_list_for_each(view, &hand->compositor->view_list, link) {
        if (!weston_surface_is_desktop_surface(view->surface) ||
            !weston_surface_is_mapped(view->surface))
            continue;
        struct weston_desktop_surface* window = weston_surface_get_desktop_surface(view->surface);
        const char* title = weston_desktop_surface_get_title(window);
        if (!title)
            title = "";
        const struct weston_geometry frame = weston_desktop_surface_get_geometry(window);
        int x, y;
        view_corner(view, &x, &y);
        fprintf(replies, "%s\t%s\t%d %d %d %d%s\n", title, parent_title(hand, title), x + frame.x,
                y + frame.y, frame.width, frame.height,
                keyboard && keyboard->focus == view->surface ? "\tfocused" : "");
    }
}

static void run(struct hand* hand, const char* command, FILE* replies) {
    struct timespec time;
    double x, y;
    int code;
    now(&time);
    if (sscanf(command, "move %lf %lf", &x, &y) == 2) {
        hand->x = x;
        hand->y = y;
        move_pointer(&hand->seat, &time, x, y);
    } else if (sscanf(command, "press %d", &code) == 1) {
        push_button(&hand->seat, &time, code, WL_POINTER_BUTTON_STATE_PRESSED);
    } else if (sscanf(command, "release %d", &code) == 1) {
        push_button(&hand->seat, &time, code, WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (sscanf(command, "key %d", &code) == 1) {
        push_key(&hand->seat, &time, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        now(&time);
        push_key(&hand->seat, &time, code, WL_KEYBOARD_KEY_STATE_RELEASED);
    } else if (strncmp(command, "focus ", 6) == 0) {
        focus_window(hand, command + 6);
    } else if (strcmp(command, "close") == 0) {
        close_windows(hand);
    } else if (strcmp(command, "windows") == 0) {
        list_windows(hand, replies);
    } else {
        fprintf(replies, "unknown command: %s\n", command);
    }
    fprintf(replies, "done\n");
}

static int read_commands(int fd, uint32_t mask, void* data) {
    struct hand* hand = data;
    char chunk[256];
    ssize_t got;
    (void)mask;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] != '\n') {
                if (hand->length + 1 < sizeof hand->line)
                    hand->line[hand->length++] = chunk[i];
                continue;
            }
            hand->line[hand->length] = '\0';
            hand->length = 0;
            const char* path = getenv("TAVIK_HAND_REPLIES");
            FILE* replies = path ? fopen(path, "a") : NULL;
            if (!replies)
                continue;
            run(hand, hand->line, replies);
            fclose(replies);
        }
    }
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    static struct hand hand;
    (void)argc;
    (void)argv;
    hand.compositor = compositor;
    const char* fifo = getenv("TAVIK_HAND_FIFO");
    if (!fifo)
        return -1;
    /* Opened for writing too, so that the FIFO never reads as ended between
     * two writers. */
    const int fd = open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    weston_seat_init(&hand.seat, compositor, "tavik-hand");
    weston_seat_init_pointer(&hand.seat);
    if (weston_seat_init_keyboard(&hand.seat, NULL) < 0)
        return -1;
    if (!wl_display_add_protocol_logger(compositor->wl_display, watch_protocol, &hand))
        return -1;
    return wl_event_loop_add_fd(loop, fd, WL_EVENT_READABLE, read_commands, &hand) ? 0 : -1;
}
