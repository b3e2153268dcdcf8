// Prints what the IAB's own decoder reads in the TC string that is its argument.
import { TCString } from '@iabtechlabtcf/core';

const model = TCString.decode(process.argv[2]);
console.log(JSON.stringify({
  version: model.version,
  created: model.created.getTime(),
  language: model.consentLanguage,
  purposes: [...model.purposeConsents.values()],
  vendors: [...model.vendorConsents.values()],
  disclosed: [...model.vendorsDisclosed.values()],
  legitimateInterests: model.purposeLegitimateInterests.size + model.vendorLegitimateInterests.size,
}));
