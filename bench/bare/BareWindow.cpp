/*
 * Shows one picture with plain SDL: it is drawn once, and then the loop just waits for a quit.
 * Gives 0, or 1 if the picture cannot be loaded.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <jni.h>

/// Opens a window like the client's and shows the picture until it is told to quit.
extern "C" JNIEXPORT jint JNICALL Java_BareWindow_show(JNIEnv* env, jclass, jstring picture) {
    // The hints must be set before the window and renderer that they steer are made.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture = IMG_LoadTexture(renderer, env->GetStringUTFChars(picture, nullptr));
    if (!texture) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    // Without rectangles the whole picture is stretched over the whole window.
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    while (!SDL_QuitRequested()) SDL_Delay(20);
    SDL_Quit();
    return 0;
}
