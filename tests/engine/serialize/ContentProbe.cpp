/*
 * Enters the probe types in the global TypeRegistry, under the names by which content files refer
 * to them, their fields and their methods.
 */
#include "tests/engine/serialize/ContentProbe.h"

#include "engine/serialize/TypeRegistry.h"

namespace Engine::Testing {

void Probe::Register() {
  TypeRegistry& types = TypeRegistry::Global();
  // Files give the name, not the number; Grumpy is 4, so a value is not its place in the list.
  types.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Grumpy", Mood::Grumpy}});
  types.Record<Range>("Range").Field("min", &Range::min).Field("max", &Range::max);
  types.Data<Notes>("Notes").Field("text", &Notes::text).Field("ranges", &Notes::ranges);
  // What the methods record, such as `pokes` and `total`, is not registered: tests read it, but a
  // file that sets it has an unknown field.
  types.Component<Probe>("Probe")
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("on", &Probe::on)
      .Field("label", &Probe::label)
      .Field("offset", &Probe::offset)
      .Field("tint", &Probe::tint)
      .Field("turn", &Probe::turn)
      .Field("mood", &Probe::mood)
      .Field("numbers", &Probe::numbers)
      .Field("range", &Probe::range)
      .Field("ranges", &Probe::ranges)
      .Field("target", &Probe::target)
      .Field("other", &Probe::other)
      .Field("targets", &Probe::targets)
      .Field("spawn", &Probe::spawn)
      .Field("notes", &Probe::notes)
      .Field("poked", &Probe::poked)
      .Field("counted", &Probe::counted)
      .Method("Poke", &Probe::Poke)
      .Method("Add", &Probe::Add)
      .Method("Scale", &Probe::Scale)
      .Method("Say", &Probe::Say);
  // Has no entries of its own; every field and method name is found through Probe.
  types.Component<DerivedProbe>("DerivedProbe").Inherits<Probe>();
}

}  // namespace Engine::Testing
