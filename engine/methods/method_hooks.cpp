/*
 * Maps a method code to the routines the driver calls, returning a fresh MethodHooks by value.
 * Each case sets the unit-resistance routine. All cases except Lambda and user-specified also mark
 * writesInsideFriction. Only ICP/MTD, Fugro and UWA supply a clay end-bearing rule. User-specified
 * sets no end-bearing rule at all.
 */
#include "methods/method_hooks.h"

#include "methods/api.h"
#include "methods/fhwa.h"
#include "methods/fugro.h"
#include "methods/icp_mtd.h"
#include "methods/lambda.h"
#include "methods/ngi.h"
#include "methods/offshore_clay.h"
#include "methods/usace.h"
#include "methods/user_specified.h"
#include "methods/uwa.h"

namespace corvex {

MethodHooks methodHooks(int32_t methodCode) {
  MethodHooks hooks;
  switch (methodCode) {
    case kMethodFhwa:
      hooks.unitResistance = computeFhwaUnitResistance;
      hooks.writesInsideFriction = true;
      hooks.sandUnitEndBearing = fhwaSandUnitEndBearing;
      break;
    case kMethodUsace:
      hooks.unitResistance = computeUsaceUnitResistance;
      hooks.writesInsideFriction = true;
      hooks.sandUnitEndBearing = usaceSandUnitEndBearing;
      break;
    // No inside friction is written, because the Lambda routine produces only row columns and the
    // plug keeps the default friction.
    case kMethodLambda:  // end bearing as the API method
      hooks.unitResistance = computeLambdaUnitResistance;
      hooks.sandUnitEndBearing = apiSandUnitEndBearing;
      break;
    // Only the routine is set, since this method fills its own skinFriction and endBearing
    // columns.
    case kMethodUserSpecified:
      hooks.unitResistance = computeUserSpecifiedUnitResistance;
      break;
    case kMethodApi:
      hooks.unitResistance = computeApiUnitResistance;
      hooks.writesInsideFriction = true;
      hooks.sandUnitEndBearing = apiSandUnitEndBearing;
      break;
    case kMethodNgi:  // clay end bearing 9 su
      hooks.unitResistance = computeNgiUnitResistance;
      hooks.writesInsideFriction = true;
      hooks.sandUnitEndBearing = ngiSandUnitEndBearing;
      break;
    case kMethodIcpMtd:
      hooks.unitResistance = computeIcpMtdUnitResistance;
      hooks.writesInsideFriction = true;
      hooks.sandUnitEndBearing = icpMtdSandUnitEndBearing;
      hooks.clayUnitEndBearing = offshoreClayUnitEndBearing;
      break;
    case kMethodFugro:
      hooks.unitResistance = computeFugroUnitResistance;
      hooks.writesInsideFriction = true;
      hooks.sandUnitEndBearing = fugroSandUnitEndBearing;
      hooks.clayUnitEndBearing = offshoreClayUnitEndBearing;
      break;
    case kMethodUwa:
      hooks.unitResistance = computeUwaUnitResistance;
      hooks.writesInsideFriction = true;
      hooks.sandUnitEndBearing = uwaSandUnitEndBearing;
      hooks.clayUnitEndBearing = offshoreClayUnitEndBearing;
      break;
    // An unknown code returns all-null hooks with writesInsideFriction false, so its columns stay
    // zero.
    default:
      break;
  }
  return hooks;
}

}  // namespace corvex
