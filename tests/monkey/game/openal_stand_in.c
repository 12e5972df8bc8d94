/* A stand-in for OpenAL32.dll, which Wine does not ship: the desktop game
 * target links against it, so a game does not start without it. It exports
 * the functions a mojo game imports, declared by the target's own headers so
 * that a signature cannot drift, and behaves as a silent device: the audio
 * set-up succeeds (mojo prints an error line otherwise, into the output under
 * test), sources and buffers get distinct names, every source is stopped. */
#include <stddef.h>

#define AL_BUILD_LIBRARY
#include <al.h>
#include <alc.h>

static ALCdevice *const the_device = (ALCdevice *)1;
static ALCcontext *const the_context = (ALCcontext *)2;
static ALuint next_name = 1;

static void GenNames(ALsizei n, ALuint *names) {
  for (ALsizei i = 0; i < n; ++i) names[i] = next_name++;
}

ALC_API ALCdevice *ALC_APIENTRY alcOpenDevice(const ALCchar *devicename) {
  (void)devicename;
  return the_device;
}
ALC_API ALCcontext *ALC_APIENTRY alcCreateContext(ALCdevice *device, const ALCint *attrlist) {
  (void)attrlist;
  return device == the_device ? the_context : NULL;
}
ALC_API ALCboolean ALC_APIENTRY alcMakeContextCurrent(ALCcontext *context) {
  return context == the_context || context == NULL ? ALC_TRUE : ALC_FALSE;
}

AL_API ALenum AL_APIENTRY alGetError(void) { return AL_NO_ERROR; }
AL_API void AL_APIENTRY alDistanceModel(ALenum distanceModel) { (void)distanceModel; }

AL_API void AL_APIENTRY alGenSources(ALsizei n, ALuint *sources) { GenNames(n, sources); }
AL_API void AL_APIENTRY alSourcef(ALuint sid, ALenum param, ALfloat value) { (void)sid, (void)param, (void)value; }
AL_API void AL_APIENTRY alSource3f(ALuint sid, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3) {
  (void)sid, (void)param, (void)value1, (void)value2, (void)value3;
}
AL_API void AL_APIENTRY alSourcei(ALuint sid, ALenum param, ALint value) { (void)sid, (void)param, (void)value; }
AL_API void AL_APIENTRY alGetSourcei(ALuint sid, ALenum param, ALint *value) {
  (void)sid;
  *value = param == AL_SOURCE_STATE ? AL_STOPPED : 0;
}
AL_API void AL_APIENTRY alSourcePlay(ALuint sid) { (void)sid; }
AL_API void AL_APIENTRY alSourceStop(ALuint sid) { (void)sid; }
AL_API void AL_APIENTRY alSourcePause(ALuint sid) { (void)sid; }

AL_API void AL_APIENTRY alGenBuffers(ALsizei n, ALuint *buffers) { GenNames(n, buffers); }
AL_API void AL_APIENTRY alDeleteBuffers(ALsizei n, const ALuint *buffers) { (void)n, (void)buffers; }
AL_API void AL_APIENTRY alBufferData(ALuint bid, ALenum format, const ALvoid *data, ALsizei size, ALsizei freq) {
  (void)bid, (void)format, (void)data, (void)size, (void)freq;
}
