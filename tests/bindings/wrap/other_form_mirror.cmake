# Copies the toys' mirror from FROM to TO, with two calls declared in another form than the host's,
# as by a mirror of another version or by hand: Toy's position setter takes the Point by reference
# where the host takes it by value, Shop's Nudge gives the place out where the host reads it, and
# Shop declares Lose a second time, with the count by value beside the host's by reference.
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO})

function(change file from to)
  file(READ ${TO}/${file} text)
  string(REPLACE "${from}" "${to}" changed "${text}")
  if(changed STREQUAL text)
    message(FATAL_ERROR "${file} no longer has \"${from}\", which this script changes")
  endif()
  file(WRITE ${TO}/${file} "${changed}")
endfunction()

change(Host_Toys.Toy.cs "S_position_Impl314189864(self, value)" "S_position_Impl314189864(self, ref value)")
change(Host_Toys.Toy.cs "extern void S_position_Impl314189864(int self, Host_Toys.Point value)"
       "extern void S_position_Impl314189864(int self, ref Host_Toys.Point value)")
change(Host_Toys.Shop.cs "=> F_Nudge1798706444(ref place)" "=> F_Nudge1798706444(out place)")
change(Host_Toys.Shop.cs "extern void F_Nudge1798706444(ref Host_Toys.Point place)"
       "extern void F_Nudge1798706444(out Host_Toys.Point place)")
change(Host_Toys.Shop.cs "static extern void F_Lose348885004(ref int count);"
       "static extern void F_Lose348885004(ref int count);

        public static void LoseByValue(int count) => F_Lose348885004(count);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void F_Lose348885004(int count);")
