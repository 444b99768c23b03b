/*
 * Pulls buffers of 256 samples straight from a Mixer and compares them with the listed voice.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

namespace brinko {
namespace {

TEST(Mixer, ASoundThatStartsWhileNothingSoundsIsHeardWholeFromItsStart) {
  Mixer mixer;
  std::vector<float> buffer(256, 1.0f);
  mixer.Pull(buffer);
  EXPECT_EQ(std::ranges::count(buffer, 0.0f), 256) << "the silence overwrites the buffer";

  auto ramp = std::make_shared<Samples>(Samples{{}, Mixer::kRate});
  for (int i = 0; i < 300; ++i)
    ramp->values.push_back(static_cast<float>(i) / 1000);
  mixer.SetVoices({{.id = 1, .samples = ramp}});
  mixer.Pull(buffer);
  // Exact equality rules out a fade-in, and the earlier silent pull must not have used up the
  // sound's start.
  for (size_t i = 0; i < buffer.size(); ++i)
    ASSERT_EQ(buffer[i], ramp->values[i]) << i;
  // It ends within the next buffer; once it is no longer listed, silence again.
  mixer.Pull(buffer);
  // The first pull took 256 of 300 samples, so 44 remain, at indexes 0 to 43.
  EXPECT_EQ(buffer[43], ramp->values[299]);
  EXPECT_EQ(buffer[44], 0.0f);
  mixer.SetVoices({});
  mixer.Pull(buffer);
  EXPECT_EQ(std::ranges::count(buffer, 0.0f), 256);
}

}  // namespace
}  // namespace brinko
